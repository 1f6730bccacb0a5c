// Names that several features share.
#pragma once

/// Analytics events.
namespace AnalyticsConst {
// These constants are const char pointers, so == between two of them compares addresses and not
// text; make one a QString before comparing.
inline constexpr auto OpenApp = "open_app";
inline constexpr auto SignUp = "sign_up";
inline constexpr auto SignIn = "sign_in";
inline constexpr auto HourlyBonus = "gain_hourly_bonus";
inline constexpr auto EnterRoom = "enter_room";
inline constexpr auto EnterLobby = "enter_lobby";
inline constexpr auto LevelUp = "level_up";
/// Followed by the level reached.
inline constexpr auto Level = "level_";
inline constexpr auto StartGame = "start_game";
inline constexpr auto FinishGame = "finish_game";
inline constexpr auto BackLobby = "back_lobby";
inline constexpr auto LadderUpgrade = "ladder_upgrade";
inline constexpr auto Purchase = "purchase";
inline constexpr auto Logout = "logout";
inline constexpr auto GameSelected = "game_selected";
// The spelling is part of the event's name: changing the text makes it a different event.
inline constexpr auto ConvertionLevel = "convertion_level";
inline constexpr auto ConvertionSession = "convertion_session";
inline constexpr auto FirstSessionEnd = "first_session_end";
} // namespace AnalyticsConst

/// The shared bundles that are loaded after sign-in.
namespace ABAssetNameConst {
// These names have no dot. AssetBundleManager::RemapVariantName compares the part before the first
// dot, so a name such as "btnicon_asset.x" in the manifest would count as a variant of this one.
inline constexpr auto BtnIconAsset = "btnicon_asset";
inline constexpr auto GameIconAsset = "game_icon_asset";
inline constexpr auto AvatarAsset = "avatar_asset";
inline constexpr auto LadderAsset = "ladder_asset";
} // namespace ABAssetNameConst

namespace PopupNameConst {
inline constexpr auto PopupPuzzle = "popup_puzzle";
inline constexpr auto PopupTextDialogue = "popup_text_dialogue";
inline constexpr auto PopupInfoBingoRooms = "popup_info_bingo_rooms";
inline constexpr auto PopupSuggestion = "popup_suggestion";
} // namespace PopupNameConst

/// Pictures inside a label's text.
namespace TextMeshIconConst {
// A raw string, since the tag itself holds double quotes; the outer quotes and parentheses are not
// part of the text. The number in the constant's name repeats the tag's index, so keep the two in
// step.
inline constexpr auto CoinsIcon_00 = R"(<sprite="icon_coins" index=0>)";
inline constexpr auto CoinsIcon_01 = R"(<sprite="icon_coins" index=1>)";
inline constexpr auto CoinsIcon_02 = R"(<sprite="icon_coins" index=2>)";
inline constexpr auto CoinsIcon_03 = R"(<sprite="icon_coins" index=3>)";
inline constexpr auto CoinsIcon_04 = R"(<sprite="icon_coins" index=4>)";
// The index counts within the named sprite, so it starts at 0 again here.
inline constexpr auto TrophyIcon_00 = R"(<sprite="icon_trophy" index=0>)";
inline constexpr auto TrophyIcon_01 = R"(<sprite="icon_trophy" index=1>)";
inline constexpr auto TrophyIcon_02 = R"(<sprite="icon_trophy" index=2>)";
} // namespace TextMeshIconConst
