// The server's extension replies, each of which becomes one or more bus events.
#include "rooms/connection/SFSMultiplayerServer.h"

#include "bingo/connection/BetSteps.h"
#include "bingo/connection/ServerMessages.h"
#include "bingo/powerups/PowerupVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/RoomEvents.h"
#include "core/util/Malformed.h"
#include "economy/rewards/FreeGameManager.h"
#include "rooms/connection/VariableConfig.h"
#include "smartfox/Client.h"

namespace {

using smartfox::Object;

void announce(const GameEvent& event)
{
    Events::instance().Raise(event);
}

/// Points come in parts, whose sum must not wrap around.
int sumOf(std::initializer_list<int> parts)
{
    // The start value 0.0 makes accumulate add in double. With a plain 0 it would add in int,
    // where 2000000000 + 2000000000 overflows; here the sum is 4000000000.0, and Math::truncate
    // then has the conversion to int to do.
    return Math::truncate<int>(std::accumulate(parts.begin(), parts.end(), 0.0));
}

// Shared by the zone join, room join and card purchase replies. A reply without free_card leaves
// the known count alone; treating it as 0 would wipe the count.
void syncFreeCards(const Object& reply)
{
    if (reply.contains("free_card"))
        FreeGameManager::Instance().SynFreeCardCount(reply.getInt("free_card"), true);
    else
        QA::Log("free card not existed");
}

// Raises the price event only where a table can be read from the reply, so listeners keep their
// present prices otherwise.
void announcePrices(const Object& reply)
{
    if (const std::optional<List<CardPrice>> prices = CardPrice::tableOf(reply))
        announce(CardPricesUpdateEvent{{"cardPrices", Value::record(*prices)}});
    else
        QA::Log("card price by group not existed");
}

void onPreBuyCard(const Object& reply)
{
    // The room waits behind a veil for this answer, so one that cannot be read still ends the wait, as a refusal.
    try {
        // The list is filled completely before the event is built, so a bad user entry halfway
        // through leads to the refusal below and not to an event with half the users.
        List<UserInfoVo> waiting;
        for (const smartfox::Data& user : reply.getArray("users"))
            waiting.emplace_back(user.asObject());
        announce(MultiplayerResponsePreBuyCard(reply.getBool("result"), reply.getString("userId"), waiting));
    } catch (const smartfox::DataError& failure) {
        QA::LogError(QString("Refused a malformed reply preBuyCard: ") + failure.what());
        // Carries the same event type as a real answer, with a false result, no user id and no
        // waiting users, so listeners need no separate path for it.
        announce(MultiplayerResponsePreBuyCard(false, {}, {}));
    }
}

// The result is required, while the room name and error fall back to empty strings, as a reply may
// carry just one of them.
void onMatching(const Object& reply)
{
    announce(ServerMatchingEvent{{"result", reply.getBool("result")},
                                 {"roomName", reply.getString("roomName", {})},
                                 {"error", reply.getString("error", {})}});
}

// The result here is the numeric status code, not a boolean as in the matching and collect events,
// so listeners must compare it as a number.
void onCancelBuyCard(const Object& reply)
{
    announce(MultiplayerResponseCancelBuyCard{{"result", reply.getInt("statusCode")}});
}

// Translates the answer to a daub into one event. The base fields are set in each case; the
// charge, the granted power-up, the time and the experience are added only where the reply has
// them, so listeners must test for those keys.
void onNumberSelect(const Object& reply)
{
    // currentPoints adds the bonuses to the running total: current_points 100,
    // next_num_double_points_award 20 and double_points_award 5 give 125. Missing parts count as
    // 0. The separate points key is passed through without them.
    const Dict table{
        {"cardID", reply.getString("uuid")},
        {"numberIndex", reply.getInt("numberIdx")},
        {"energy", reply.getDouble("energy")},
        {"points", reply.getInt("points", 0)},
        {"currentPoints", sumOf({reply.getInt("current_points", 0), reply.getInt("next_num_double_points_award", 0),
                                 reply.getInt("double_points_award", 0)})},
        {"userID", reply.getString("userId", {})},
    };
    // A charge counts only where the server says it took; without a status the rest of the daub still holds.
    const std::optional<PowerupType> charging = powerupTypeNamed(reply.getString("type", {}));
    // The two type fields differ: type names the power-up being charged, powerUpType below names
    // one that was granted. The -1 fallback keeps a missing status from equalling the success code
    // 0.
    if (charging && reply.getInt("statusCode", -1) == 0) {
        table.set("powerupType", *charging);
        table.set("value", reply.getInt("coins", 0));
    }
    // Independent of the charge and of its status code, so one reply can set both groups of keys.
    // A name that powerupTypeNamed does not know sets neither key.
    if (const std::optional<PowerupType> granted = powerupTypeNamed(reply.getString("powerUpType", {}))) {
        table.set("getPowerupType", *granted);
        table.set("powerupID", reply.getString("powerup_id", {}));
    }
    if (reply.contains("time_left"))
        table.set("time_left", reply.getInt("time_left"));
    if (reply.contains("award_xp"))
        table.set("reward_xp", reply.getInt("award_xp"));
    announce(MultiplayerResponseSelectNumber(table));
}

// Raises one event for acceptance and refusal alike. A refusal carries the result and perhaps the
// remaining time, but no user and no power-up, so listeners must check the result before they look
// for those.
void onUsePowerUp(const Object& reply)
{
    // A reply that says nothing of its state counts as accepted.
    const bool isAccepted = reply.getBool("state", true);
    QA::Log("on use powerup state: " + Value(isAccepted).text());

    const Dict table{{"result", isAccepted}};
    if (reply.contains("time_left"))
        table.set("time_left", reply.getInt("time_left"));
    if (isAccepted) {
        if (reply.contains("userId"))
            table.set("userID", reply.getString("userId"));
        const PowerupType type = powerupTypeNamed(reply.getString("powerUpType", {})).value_or(PowerupType::None);
        // An unknown or missing type goes to the factory as None. If the factory returns null, the
        // event is still raised as accepted, only without the powerup key.
        if (const std::shared_ptr<PowerupVO> powerup = PowerupVO::FactoryCreate(type)) {
            powerup->Init(reply);
            table.set("powerup", Value::record(powerup));
        }
    }
    announce(MultiplayerResponsePowerUp(table));
}

// Passes the whole reply on under "sfs", the same key from which TriggerPowerUp takes the object
// it sends.
void onTriggerPowerUp(const Object& reply)
{
    QA::Log("onTrigger: " + reply.toJson());
    announce(MultiplayerResponseTriggerPowerUp{{"sfs", Value::record(reply)}});
}

void onCollectAward(const Object& reply)
{
    announce(ServerCollectReward{{"result", reply.getBool("result")}, {"collectID", reply.getString("collect_id")}});
}

// Each reply raises the purchase result, with the full reply as its effects. Where the reply also
// lists available features, a second event follows with that list, and isBuying marks it as the
// outcome of a purchase; the lists sent by OnAvailablePowerUps lack that key.
void onPayForBingo(const Object& reply)
{
    const Dict table{{"status", reply.getInt("statusCode")}, {"effects", Value::record(reply)}};
    announce(PlazaServerBuyPowerUpResponseEvent(table));
    if (reply.contains("available_features")) {
        table.set("powerUps", Value::record(reply.getArray("available_features")));
        table.set("isBuying", true);
        announce(PlazaAvailablePowerUpsUpdateEvent(table));
    }
}

// Restores what was under way in three independent parts: paid features, lucky numbers and
// treasure hunt. Each is keyed on its own field, so one reply may raise anything from no event to
// three.
void onResume(const Object& reply)
{
    if (reply.contains("have_paid_features")) {
        announce(PlazaServerBuyPowerUpResponseEvent{
            {"paidFeatures", Value::record(reply.getStringArray("have_paid_features"))},
            {"param", Value::record(reply)}});
    }
    if (reply.contains("luck_guess_nums")) {
        const Dict table{{"numbers", Value::record(List<int>(reply.getIntArray("luck_guess_nums")))}};
        // The key stays out when no guess was made, so listeners can tell that from a guess of 0.
        if (reply.contains("guess_num"))
            table.set("num", reply.getInt("guess_num"));
        announce(PlazaServerResumeLuckNumbersEvent(table));
    }
    if (reply.contains("treasure_hunt_pattern_format")) {
        announce(PlazaServerResumeTreasureHuntEvent{{"format", reply.getString("treasure_hunt_pattern_format")},
                                                    {"name", reply.getString("treasure_hunt_pattern_name")}});
    }
}

} // namespace

// Entry point for each extension reply. It logs the reply, settles the awaited request through
// onResponse, then looks up a handler by command and runs it under skipIfMalformed. A command
// without an entry is still logged and settled, but raises nothing here.
void SFSMultiplayerServer::OnExtnResponse(const Event& event)
{
    using Self = SFSMultiplayerServer;
    using Handler = std::function<void(Self*, const Object&)>;
    // Wraps a free function, which needs no server state, in the signature that the member
    // handlers have, so that both kinds fit in one table. The lambda holds the function pointer by
    // value and so outlives this call.
    const auto plain = [](void (*handle)(const Object&)) {
        return [handle](Self*, const Object& reply) { handle(reply); };
    };
    // Built once, on the first reply, and shared by all instances. That is why handlers take the
    // server as an argument: a captured this would tie the table to whichever instance came first.
    static const QHash<QString, Handler> handlers{
        {AFTER_JOIN_ZONE, &Self::onAfterJoinZone},
        {"afterJoinRoom", &Self::onAfterJoinRoom},
        {ON_JOIN_ROOM, &Self::onUserJoined},
        {PRE_BUY_CARD, plain(onPreBuyCard)},
        {MATCHING, plain(onMatching)},
        {BUY_CARD, &Self::onBuyCard},
        {CANCEL_BUY_CARD, plain(onCancelBuyCard)},
        {NUMBER_SELECT, plain(onNumberSelect)},
        {BINGO, &Self::onBingo},
        {USE_POWERUP, plain(onUsePowerUp)},
        {TRIGGER_POWERUP, plain(onTriggerPowerUp)},
        {BUY_POWER_UP, plain(onPayForBingo)},
        {RESUME, plain(onResume)},
        {LATEST_ROUND, &Self::onTimeOver},
        {COLLECT_REWARD, plain(onCollectAward)},
    };

    QA::LogSFSObject("[cmd rcv] - " + event.command + " - param: ", &event.params);
    // Its balances came before it; a handler may close the connection.
    onResponse(event.command, event.params);
    // value() yields an empty std::function for an unknown command, which tests false; calling it
    // unchecked would throw.
    if (const Handler handler = handlers.value(event.command))
        ServerMessages::skipIfMalformed("reply " + event.command, [&] { handler(this, event.params); });
}

// Order matters here: free cards and prices are brought up to date, then the zone is announced
// with the history, and last the player is sent back to a room.
void SFSMultiplayerServer::onAfterJoinZone(const Object& reply)
{
    syncFreeCards(reply);
    // Before the zone is announced, which the Blackout room answers by buying at these prices.
    announcePrices(reply);

    List<RoundVO> history;
    // A reply without past rooms still announces the zone, with an empty history.
    if (reply.contains("past_joined_rooms")) {
        for (const smartfox::Data& round : reply.getArray("past_joined_rooms"))
            history.push_back(RoundVO::from(round.asObject()));
    }
    announce(ServerZoneJoinEvent{{"history", Value::record(history)}});

    // Present when the server names a room to return to. The join is requested after the zone
    // event, and its outcome arrives as a later reply.
    if (reply.contains("last_joined_room_id"))
        CallJoinRoom(reply.getString("last_joined_room_id"));
}

// Prices and bet steps are in place before the room is announced, so a listener that calls
// GetCurrentBetVO in answer to the event searches the new room's table.
void SFSMultiplayerServer::onAfterJoinRoom(const Object& reply)
{
    syncFreeCards(reply);
    announcePrices(reply);
    InitBetVO(reply);
    announce(ServerRoomJoinEvent{{"machine_type", "Multiplayer"},
                                 {"cardAmount", reply.getInt("amount", 0)},
                                 {"multiplier", reply.getInt("multiplier", 0)},
                                 {"time_left", reply.getInt("time_left", 0)},
                                 {"points", reply.getInt("points", 0)}});
    // Raised only if the reply tells of both the number of cards and their multiplier, for a
    // player who already holds cards. The event above has fallbacks of 0 and so cannot show
    // whether the fields were there.
    if (reply.contains("amount") && reply.contains(VariableConfig::CARDS_MULTIPLIER)) {
        announce(MultiplayerExistCard{{"amount", reply.getInt("amount")},
                                      {"multiplier", reply.getInt(VariableConfig::CARDS_MULTIPLIER)}});
    }
    OnAvailablePowerUps(reply);
}

// Replaces the whole table, so steps from an earlier room do not linger.
void SFSMultiplayerServer::InitBetVO(const Object& reply)
{
    m_BetVOs = BetSteps::read(reply);
}

// Shared by the room join and the card purchase. Features and exclusions go out as separate events
// of one type, so a listener must check which keys it was given.
void SFSMultiplayerServer::OnAvailablePowerUps(const Object& reply)
{
    if (reply.contains("available_features"))
        announce(PlazaAvailablePowerUpsUpdateEvent{{"powerUps", Value::record(reply.getArray("available_features"))}});
    if (reply.contains("self_exclusion_features")) {
        announce(PlazaAvailablePowerUpsUpdateEvent{
            {"excludes", Value::record(reply.getStringArray("exclusion_features"))},
            {"selfExcludes", Value::record(reply.getStringArray("self_exclusion_features"))}});
    }
}

// The player's own entry is passed over, and so is a user whom the joined room does not list,
// since the event is built from the room's user object and not from the reply.
void SFSMultiplayerServer::onUserJoined(const Object& reply)
{
    const QString& userID = reply.getString("user_id");
    if (userID == m_UserID || !m_LastJoinedRoom)
        return;
    if (const smartfox::UserPtr user = m_LastJoinedRoom->userByName(userID))
        announce(MultiplayerUserEnterGame(UserInfoVo(*user)));
}

// Refreshes counts, features and prices only. Whether the purchase succeeded is announced by
// onOwnVariable, from the buyCardStatusCode variable.
void SFSMultiplayerServer::onBuyCard(const Object& reply)
{
    syncFreeCards(reply);
    OnAvailablePowerUps(reply);
    announcePrices(reply);
}

void SFSMultiplayerServer::onBingo(const Object& reply)
{
    // The reply gives neither the winner's number nor whether it is the player.
    UserInfoVo winner(reply);
    winner.SetIsMe(m_UserID);
    // Looked up by name in the joined room. If the winner is not listed there, m_Id keeps what the
    // constructor gave it and the bingo is still announced.
    if (const smartfox::UserPtr user = GetRoom() ? GetRoom()->userByName(winner.m_UserID) : nullptr)
        winner.m_Id = user->id;

    // Card uuids are keys of this table, each with its list of pattern names, side by side with
    // the fixed keys points and currentPoints. A reader who walks the table must set those two
    // apart.
    const Dict table;
    for (const smartfox::Data& entry : reply.getArray("patternsByUUID")) {
        const Object& card = entry.asObject();
        table.set(card.getString("uuid"), Value::record(card.getStringArray("patterns")));
    }
    table.set("points", reply.getInt("points"));
    // Running total plus bonus: current_points 300 and double_points_award 50 give 350. Unlike in
    // onNumberSelect, current_points has no fallback here.
    table.set("currentPoints", sumOf({reply.getInt("current_points"), reply.getInt("double_points_award", 0)}));
    announce(MultiplayerResponseBingo(winner, table));
}

// Unlike onBingo, it finds the winner by number through the client, and raises nothing if that
// user is unknown. The jackpot, grid, tournament and treasure hunt keys are set only if the reply
// has them, so their absence tells listeners that the bingo had no such part.
void SFSMultiplayerServer::OnBingoByUserNumber(const Object& reply)
{
    const smartfox::UserPtr winner = client().userById(reply.getInt("id"));
    if (!winner)
        return;
    QA::Log("me: " + Value(winner->isMe).text());

    const Dict table{{"patternName", reply.getString("pattern")},
                     {"cardID", reply.getString("uuid")},
                     {"isFake", reply.contains("isFake") && reply.getBool("is_fake", false)}};
    if (reply.contains("jackpot_win")) {
        table.set("jackpot_win", reply.getBool("jackpot_win"));
        table.set("jackpot_win_on_round", reply.getLong("jackpot_win_on_round", 0));
    }
    if (reply.contains("gridIndex"))
        table.set("gridIndex", reply.getInt("gridIndex"));
    // The tournament field holds the rank itself, so its presence decides both keys; the
    // multiplied prize falls back to 0.
    if (reply.contains("tournament")) {
        table.set("bingoUserRank", reply.getInt("tournament"));
        table.set("bingoMulti", reply.getLong("tournament_multi_prize", 0));
    }
    if (reply.contains("won_luck_pattern"))
        table.set("isTreasureHunt", reply.getBool("won_luck_pattern"));
    if (reply.contains("luck_pattern_coins_prize"))
        table.set("treasureHuntPrizePool", reply.getLong("luck_pattern_coins_prize"));
    announce(MultiplayerResponseBingo(UserInfoVo(*winner), table));
}

// The reply's own fields are not used: the times come from the joined room's plan variable.
// Without that variable nothing is raised.
void SFSMultiplayerServer::onTimeOver(const Object&)
{
    // The hours are over, whatever the plan says of the lock.
    readTimePlan([this](const Object& plan) { raiseRoomClosed(plan); });
}
