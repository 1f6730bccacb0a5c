// What the rooms read of the joined room and of the player's own user.
#include "rooms/connection/SFSMultiplayerServer.h"

#include "bingo/connection/BetSteps.h"
#include "bingo/patterns/Pattern.h"
#include "core/diagnostics/QA.h"
#include "core/storage/Storage.h"
#include "rooms/connection/VariableConfig.h"
#include "smartfox/Client.h"

namespace {

// Gives an empty array where the variable is absent, so callers can loop over or convert the
// result without a check of their own. A variable that is present still goes through getArray,
// whatever it holds.
smartfox::Array listOrEmpty(const smartfox::Object& variables, const QString& name)
{
    return variables.contains(name) ? variables.getArray(name) : smartfox::Array();
}

// Builds one pattern from its entry in the room variable. Every field read from the entry has a
// fallback, so a sparse entry yields zeros and an empty name. limitCount is not sent with the
// entry: Pattern::GetCountProperty derives it from the name.
PatternVO patternOf(const smartfox::Object& fields)
{
    const QString name = fields.getString("patternName", {});
    // Designated initializers must follow the order in which PatternVO declares its members, so a
    // reordering there has to be repeated here.
    return {.winPer = static_cast<float>(fields.getDouble("winPer", 0)),
            .prize = fields.getInt("prize", 0),
            .value = static_cast<float>(fields.getDouble("value", 0)),
            .winCount = fields.getInt("winCount", 0),
            .patternName = name,
            .jackpotLimitAmount = fields.getInt("jackpotLimitAmount", 0),
            .limitCount = Pattern::GetCountProperty(name)};
}

} // namespace

// May be null while no room is joined, so callers test it before use.
smartfox::RoomPtr SFSMultiplayerServer::GetRoom() const
{
    return client().lastJoinedRoom();
}

// Hands back a copy, or an empty object without a room. Readers that pass a fallback to each
// getter then need no null check.
smartfox::Object SFSMultiplayerServer::roomVariables() const
{
    const smartfox::RoomPtr room = GetRoom();
    return room ? room->variables : Object();
}

smartfox::Object SFSMultiplayerServer::ownVariables() const
{
    const smartfox::UserPtr me = client().mySelf();
    return me ? me->variables : Object();
}

// Without a room each field falls to its default: speed 0, not automatic, price 0 and no power-up
// names.
RoomDetail SFSMultiplayerServer::GetRoomDetail() const
{
    const Object variables = roomVariables();
    RoomDetail detail;
    detail.m_BallSpeed = variables.getInt("ballSpeed", 0);
    detail.m_IsAuto = variables.getBool("isAuto", false);
    detail.m_CardPrice = variables.getInt(VariableConfig::CARD_PRICE, 0);
    for (const smartfox::Data& name : listOrEmpty(variables, "powerUpNames"))
        detail.m_PowerUpNames.push_back(name.asString());
    return detail;
}

List<int> SFSMultiplayerServer::GetSpinBalls() const
{
    // The missing room is reported but does not stop the call, which goes on to return an empty
    // list.
    if (!GetRoom())
        QA::LogError("Last joined room is null");
    return smartfox::intsOf(listOrEmpty(roomVariables(), VariableConfig::BALL_DRAW_VARIABLE));
}

List<PatternVO> SFSMultiplayerServer::InitGamePatterns() const
{
    List<PatternVO> patterns;
    // listOrEmpty returns its array by value, so the loop keeps it alive even though the object
    // from roomVariables() is gone once the loop starts.
    for (const smartfox::Data& pattern : listOrEmpty(roomVariables(), VariableConfig::GAME_PATTERN_VARIABLE))
        patterns.push_back(patternOf(pattern.asObject()));
    // Ascending by limitCount, and stable: counts of 5, 3, 5 come out as 3, then the two fives in
    // the order the room variable gave them.
    std::ranges::stable_sort(patterns, {}, &PatternVO::limitCount);
    return patterns;
}

List<UserInfoVo> SFSMultiplayerServer::GetUsers() const
{
    List<UserInfoVo> users;
    if (const smartfox::RoomPtr room = GetRoom()) {
        for (const smartfox::UserPtr& user : room->users)
            users.emplace_back(*user);
    }
    return users;
}

// Turns the room's score entries into lines, in the order of the variable, and marks the player's
// own. onPersonalRoundOver relies on that mark to find the awards to apply.
List<RankUser> SFSMultiplayerServer::GetRankUsers() const
{
    List<RankUser> lines;
    for (const smartfox::Data& score : listOrEmpty(roomVariables(), "pointsByPlayer")) {
        RankUser& line = lines.emplace_back(RankUser::from(score.asObject()));
        line.IsMe = line.UserID == m_UserID;
        // The score entry is not used for the player's experience: it comes from the current round
        // in the player's own variables, and is 0 if that round or its awarded_xp is absent.
        if (line.IsMe)
            line.RewardExp = ownVariables().getObject(VariableConfig::CURRENT_ROUND, {}).getLong("awarded_xp", 0);
        QA::Log("rank user id: " + line.UserID);
    }
    return lines;
}

// Searches the table that InitBetVO stored from the last room join reply.
std::optional<BetVO> SFSMultiplayerServer::GetCurrentBetVO(int bet) const
{
    return BetSteps::nearest(m_BetVOs, bet);
}

bool SFSMultiplayerServer::GetUserCameraIsOpen(int userNumber) const
{
    const smartfox::UserPtr user = m_LastJoinedRoom ? m_LastJoinedRoom->userById(userNumber) : nullptr;
    return user && user->variables.getBool(VariableConfig::CAMERA_ISOPEN, false);
}

QString SFSMultiplayerServer::GetUserVariable(const smartfox::User& user, const QString& name)
{
    return user.variables.getString(name, {});
}

GameUser SFSMultiplayerServer::GetUserVO() const
{
    return GameUser(Storage::GetInstance().m_UserDataDictionary.value_or(Dict()));
}

List<int> SFSMultiplayerServer::GetPersonalSpinBalls() const
{
    return smartfox::intsOf(listOrEmpty(ownVariables(), VariableConfig::BALL_DRAW_VARIABLE));
}

// Falls back to 1, the neutral factor, so a product with it is unchanged when the server has set
// no multiplier.
double SFSMultiplayerServer::GetLevelMultiplier() const
{
    return ownVariables().getDouble(VariableConfig::MULTIPLIER, 1);
}

// Absence is reported as nullopt and not as a default round, so a caller can tell having no round
// from a round full of zeros.
std::optional<RoundVO> SFSMultiplayerServer::GetCurrentRound() const
{
    const Object variables = ownVariables();
    if (variables.contains(VariableConfig::CURRENT_ROUND))
        return RoundVO::from(variables.getObject(VariableConfig::CURRENT_ROUND));
    QA::Log("user variable is null: pastJoinedRoom");
    return std::nullopt;
}

// Reads the user variable itself, not the copy that storeBalance keeps in Storage.
double SFSMultiplayerServer::GetCoins() const
{
    return ownVariables().getDouble(VariableConfig::COINS, 0);
}

int SFSMultiplayerServer::GetLadderLevel() const
{
    return ownVariables().getInt(VariableConfig::LADDER_LEVEL, 0);
}

int SFSMultiplayerServer::GetLadderTrophy() const
{
    return ownVariables().getInt(VariableConfig::LADDER_TROPHY, 0);
}
