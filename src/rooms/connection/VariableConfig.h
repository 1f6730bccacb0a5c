// The names of the room protocol's variables, and the values of its game state.
#pragma once

namespace VariableConfig {

// The text on the right is the key as it appears in the data, so it must match the other side
// letter for letter. UserInfoVo, for one, takes a key it can't find as empty, false or 0 and
// reports nothing. The spelling styles are mixed, as in moneyPrize beside NextMoneyPrize, and have
// to stay so.
constexpr const char* BALL_DRAW_VARIABLE = "calledBingoNumbers";
constexpr const char* GAME_PATTERN_VARIABLE = "gamePattern";
constexpr const char* CURRENT_WINNERS_VARIABLE = "currentWinners";
constexpr const char* FINAL_WINNERS_VARIABLE = "finalWinners";
constexpr const char* GAME_STATE_VARIABLE = "gameState";
constexpr const char* ROOM_DESIGN_VARIABLE = "design";
constexpr const char* SHADOW = "shadow";
constexpr const char* CARD_ID_VARIABLE = "cardProductID";
constexpr const char* MONEY_PRIZE = "moneyPrize";
constexpr const char* NEXT_MONEY_PRIZE = "NextMoneyPrize";
constexpr const char* CARD_COUNT = "cardCount";
constexpr const char* PLAYER_COUNT = "totalBuyCardPlayerAmount";
constexpr const char* ITEM_PRIZE = "itemPrize";
constexpr const char* IS_PROMOTED_VARIABLE = "isPromoted";
constexpr const char* ROOM_OWNER_VARIABLE = "roomOwner";
constexpr const char* VOTE_VARIABLE = "vote";
constexpr const char* STATS_VARIABLE = "statistics";
constexpr const char* CARD_PRICE = "cardPrice";
constexpr const char* TOTAL_BINGO = "totalWinCount";
constexpr const char* COUNT_DOWN = "countDown";
constexpr const char* TIME_PLAN = "timePlan";
constexpr const char* CARDS_VARIABLE = "cards";
constexpr const char* CARDS_MULTIPLIER = "selected_multi";
constexpr const char* CURRENT_ROUND = "pastJoinedRoom";
constexpr const char* XP = "xp";
constexpr const char* LEVEL = "level";
constexpr const char* COINS = "soft_money";
constexpr const char* CHIPS = "hard_currency";
constexpr const char* ENERGY = "energy";
constexpr const char* MULTIPLIER = "multiplier";
constexpr const char* LADDER_LEVEL = "ladder_level";
constexpr const char* LADDER_TROPHY = "ladder_trophy";
// The two states differ in case, so match them exactly as written, and as strings, since ==
// between two const char* compares addresses.
constexpr const char* GAME_IDLE = "idle";
constexpr const char* GAME_PLAYING = "PLAYING";
// UserInfoVo reads this as false when it is absent, and the angle below as 0.
constexpr const char* CAMERA_ISOPEN = "camera_isopen";
constexpr const char* VIDEO_ROTATION_ANGLE = "video_rotation_angle";
constexpr const char* PLATFORM = "platform";
constexpr const char* PLATFORMID = "platformId";
constexpr const char* NAME = "name";
// UserInfoVo shows just the last four characters, in the name it makes up for a player without
// one.
constexpr const char* EXTERNAL_UID = "external_uid";
// UserInfoVo passes this to Localization::Localize as a text key and doesn't look it up among the
// user's variables.
constexpr const char* GUEST_LOGIN = "guest_login";
constexpr const char* PIC = "pic";

} // namespace VariableConfig
