// The changes of the room's variables and of its users', through which the server drives a round.
#include "rooms/connection/SFSMultiplayerServer.h"

#include "bingo/connection/ServerMessages.h"
#include "core/diagnostics/QA.h"
#include "core/events/MachineEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/RoomEvents.h"
#include "core/root/RewardManger.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/Malformed.h"
#include "core/util/Utils.h"
#include "economy/rewards/RewardKinds.h"
#include "progression/ladder/RankManager.h"
#include "rooms/cards/CardVO.h"
#include "rooms/connection/VariableConfig.h"
#include "smartfox/Client.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/effects/EffectManager.h"

using namespace VariableConfig;

namespace {

using smartfox::Object;

// Puts two entries in the table for each pattern: one named X with winCount 3 and value 2.5 gives
// X = 3 and X_value = 2.5. Listeners depend on that suffix.
Dict winCountsOf(const smartfox::Array& patterns)
{
    const Dict table;
    for (const smartfox::Data& entry : patterns) {
        const Object& pattern = entry.asObject();
        table.set(pattern.getString("name"), pattern.getInt("winCount"));
        table.set(pattern.getString("name") + "_value", pattern.getFloat("value"));
    }
    return table;
}

Dict jackpotsOf(const smartfox::Array& patterns)
{
    const Dict table;
    for (const smartfox::Data& entry : patterns)
        table.set(entry.asObject().getString("name"), entry.asObject().getLong("prizePool"));
    return table;
}

// Takes the names that onRoomVariable has no branch for, and ignores those it does not know
// either. The three cases raise the same event type with different keys, so listeners must go by
// the key. The pattern's name travels with its format; a change of the name alone raises nothing.
void announceTreasureHunt(const QString& name, const Object& variables)
{
    Events& events = Events::instance();
    if (name == "treasure_hunt_pattern_format") {
        events.Raise(PlazaServerRoomUpdateEvent{{"format", variables.getString(name)},
                                                {"name", variables.getString("treasure_hunt_pattern_name")}});
    } else if (name == "current_treasure_hunt_prize") {
        const Value prize = variables.getDouble(name);
        events.Raise(PlazaServerRoomUpdateEvent{{"current_prize", prize}});
        QA::Log("current prize: " + prize.text());
    } else if (name == "tournament_multi_on_call_bingo") {
        events.Raise(PlazaServerRoomUpdateEvent{{"multiArray", Value::record(variables.getArray(name))}});
    }
}

/// A loss of trophies counts at once; a gain waits for the lobby, where it can be shown.
void applyAwards(const RankUser& own)
{
    // Plays the effect and asks for a refresh, but adds nothing to the balance: the coins are
    // stored by storeBalance when the server changes the variable.
    if (own.AwardCoins > 0) {
        EffectManager::instance->AddEffect("effect_coins");
        Events::instance().Raise(CommonUpdateCoins());
    }
    // An award of 5 is queued as a reward for the lobby, while -3 goes to AddTrophy at once. An
    // award of 0 takes the second path too, as AddTrophy(0).
    if (own.AwardTrophy > 0) {
        Ref(RewardManger::Instance())
            ->Add(RewardManger::ETriggerType::back_to_lobby, std::make_shared<RewardTrophy>(own.AwardTrophy));
    } else {
        Ref(RankManager::Instance())->AddTrophy(own.AwardTrophy);
    }
}

/// Answers whether the variable is one of the player's balances.
bool storeBalance(const QString& name, const Object& variables)
{
    Storage& storage = Storage::GetInstance();
    // The first matching name stores its value and the chain ends. Experience has the extra test
    // because a changed name may no longer be in the set; it then answers false and goes on to
    // onOwnVariable, which has no branch for it.
    if (name == CHIPS)
        storage.setChips(variables.getDouble(name));
    else if (name == COINS)
        storage.setCoins(variables.getDouble(name));
    else if (name == XP && variables.contains(name))
        storage.setExperience(variables.getDouble(name));
    else if (name == LEVEL)
        storage.setLevel(variables.getInt(name));
    else
        return false;
    return true;
}

// Raises one event with all the cards. An absent variable or an empty list raises nothing, so a
// cleared hand does not look like a new deal. The multiplier falls back to 1.
void announceCards(const Object& variables)
{
    if (!variables.contains(CARDS_VARIABLE))
        return;
    CardList cards;
    for (const smartfox::Data& card : variables.getArray(CARDS_VARIABLE)) {
        QA::Log("received new card: " + card.toJson());
        cards.push_back(CardVO::from(card.asObject()));
    }
    if (!cards.empty()) {
        Events::instance().Raise(MultiplayerGiveCard{{"cards", Value::record(cards)},
                                                     {"multiplier", variables.getInt(CARDS_MULTIPLIER, 1)}});
    }
}

} // namespace

void SFSMultiplayerServer::OnRoomVarsUpdate(const Event& event)
{
    for (const QString& name : event.changedVariables) {
        QA::Log("OnRoomVarsUpdate: " + name);
        // Each name is guarded separately, so trouble in reading one variable is kept apart from
        // the others changed in the same update.
        ServerMessages::skipIfMalformed("room variable " + name, [&] { onRoomVariable(name, event.room->variables); });
    }
}

// Chooses the event by the variable's name. The drawn balls, both pattern tables, the points and
// the time plan are read afresh from the last joined room; the other branches read the set passed
// in.
void SFSMultiplayerServer::onRoomVariable(const QString& name, const Object& variables)
{
    Events& events = Events::instance();
    if (name == GAME_STATE_VARIABLE)
        onGameState(variables.getString(name));
    else if (name == BALL_DRAW_VARIABLE)
        events.Raise(MultiplayerSpinBall{{"balls", Value::record(GetSpinBalls())}});
    else if (name == COUNT_DOWN)
        events.Raise(MultiplayerCountDown{{"count_down", variables.getInt(name)}});
    else if (name == CARD_COUNT || name == PLAYER_COUNT)
        raiseCardCount(variables);
    else if (name == TOTAL_BINGO)
        events.Raise(MultiplayerCountBingo{{"bingo_count", variables.getInt(name)}});
    else if (name == "totalWinCountByPattern")
        events.Raise(MultiPatterBingoCount(winCountsOf(roomVariables().getArray(name))));
    else if (name == "jackpot_per_pattern")
        events.Raise(ServerJackpotUpdateEvent(jackpotsOf(roomVariables().getArray(name))));
    else if (name == "pointsByPlayer")
        onPersonalRoundOver();
    else if (name == TIME_PLAN)
        CheckTimePlan();
    else
        announceTreasureHunt(name, variables);
}

// Any state other than these two leaves m_IsPlaying as it was and raises nothing. The flag is set
// before the event, so a listener that asks already sees the new value.
void SFSMultiplayerServer::onGameState(const QString& state)
{
    QA::Log("game state: " + state);
    if (state == GAME_PLAYING) {
        m_IsPlaying = true;
        Events::instance().Raise(MultiplayerRoundStart{{"isMultiplayer", true}});
    } else if (state == GAME_IDLE) {
        m_IsPlaying = false;
        Events::instance().Raise(MultiplayerRoundOver());
    }
}

// Called when either count changes, and reports both. If both change in one update, the event is
// raised twice with the same figures.
void SFSMultiplayerServer::raiseCardCount(const Object& variables)
{
    Events::instance().Raise(MultiplayerCountCard{{"card_count", variables.getInt(CARD_COUNT, 0)},
                                                  {"user_count", variables.getInt(PLAYER_COUNT, 0)}});
}

// Ends the round for the player only if one of the score lines is theirs. Otherwise neither the
// ranking nor any award follows.
void SFSMultiplayerServer::onPersonalRoundOver()
{
    const List<RankUser> lines = GetRankUsers();
    QA::LogSFSObject("pointsByPlayer: ", roomVariables().find("pointsByPlayer"));
    const auto own = std::ranges::find_if(lines, &RankUser::IsMe);
    if (own == lines.end())
        return;
    // The ranking goes out before the awards, whose effects and coin refresh therefore come after
    // it.
    Events::instance().Raise(MultiplayerPersonalRoundOver{{"rankUsers", Value::record(lines)}});
    applyAwards(*own);
}

// Closes the room only if the plan says it is locked, whereas onTimeOver uses the same reading
// without that test.
void SFSMultiplayerServer::CheckTimePlan()
{
    readTimePlan([this](const Object& plan) {
        if (plan.getBool("isLocked"))
            raiseRoomClosed(plan);
    });
}

// Finds the room's time plan and hands it to the callback. No plan ends the call quietly, and one
// that is not an object is logged. The callback's own reads are covered too, so a bad time field
// sends the player to the dialog below.
void SFSMultiplayerServer::readTimePlan(const std::function<void(const Object&)>& use)
{
    // A named copy is needed: plan points into it, and a temporary would be gone before the
    // callback runs.
    const Object variables = roomVariables();
    const smartfox::Data* plan = variables.find(TIME_PLAN);
    if (!plan)
        return;
    if (plan->type() != smartfox::Type::Object)
        return QA::LogError("timePlan is null");

    try {
        use(plan->asObject());
    } catch (const smartfox::DataError& failure) {
        QA::LogError(QString("timePlan cannot be read: ") + failure.what());
        const FrameworkAction toLobby = [] { SocialEngine::instance->loadView(SocialEngine::VIEW_LOBBY); };
        ComPopupUtils::AddTextDialoguePopup("gerneral_error_message_title", "purchase_error_text", "OK", toLobby, true,
                                            false);
    }
}

// Tells of the closing once, however often the plan changes or the round end is reported while the
// flag stays set.
void SFSMultiplayerServer::raiseRoomClosed(const Object& timePlan)
{
    // Read before the flag is touched. If one of the times cannot be read, the exception leaves
    // m_IsShowClosedPopup as it was, and a later plan can still raise the event.
    const MultiplayerLocked closed{{"currentTime", timePlan.getString("currentTime")},
                                   {"startTime", timePlan.getString("startTime")},
                                   {"endTime", timePlan.getString("endTime")}};
    // exchange returns the old value: false on the first call, which raises the event, and true on
    // the next, which does not.
    if (!std::exchange(m_IsShowClosedPopup, true))
        Events::instance().Raise(closed);
}

// Sorts each changed variable by owner. For other users just the camera variables matter; for the
// player, balances go to Storage and the rest to onOwnVariable.
void SFSMultiplayerServer::OnUserVarUpdate(const Event& event)
{
    const smartfox::User& user = *event.user;
    bool hasNewBalance = false;
    for (const QString& name : event.changedVariables) {
        ServerMessages::skipIfMalformed("user variable " + name, [&] {
            if (!user.isMe)
                return onCameraVariable(name, user);
            QA::Log("user changed var: " + name);
            // Set only after the store succeeded, so a balance that could not be read does not by
            // itself announce an update.
            if (storeBalance(name, user.variables))
                hasNewBalance = true;
            else
                onOwnVariable(name, user);
        });
    }
    // Raised after the loop, so chips and coins that change together give one event, and listeners
    // find both already stored.
    if (hasNewBalance)
        Events::instance().Raise(ServerUserUpdateEvent{{"isMultiplayer", true}});
}

// Handles the player's own variables other than balances. Names without a branch are ignored.
void SFSMultiplayerServer::onOwnVariable(const QString& name, const smartfox::User& user)
{
    Events& events = Events::instance();
    const Object& variables = user.variables;
    if (name == "buyCardStatusCode") {
        // Only status 1 means success; any other number is announced as a failed purchase.
        events.Raise(MultiplayerResponseBuyCard{{"isSuccess", variables.getInt(name) == 1}});
    } else if (name == CARDS_VARIABLE) {
        announceCards(variables);
    } else if (name == BALL_DRAW_VARIABLE) {
        events.Raise(MultiplayerSpinBall{{"balls", Value::record(GetPersonalSpinBalls())}});
    } else if (name == CURRENT_ROUND) {
        events.Raise(
            MultiplayerCurrentRoundUpdate{{"roundVO", Value::record(RoundVO::from(variables.getObject(name)))}});
    } else if (name == "luckNums") {
        QA::LogSFSObject("luckNums: ", variables.find(name));
        const List<int> numbers = smartfox::intsOf(variables.getArray(name));
        events.Raise(PlazaServerUpdateLucksNumbersEvent{{"numbers", Value::record(numbers)}});
    } else if (name == CAMERA_ISOPEN) {
        // The camera flag is announced for the player just as for others. The rotation angle is
        // not forwarded from here, so the angle branch of onCameraVariable serves other users.
        onCameraVariable(name, user);
    }
}

// Both events name the room by its id, so without a joined room the change is dropped.
void SFSMultiplayerServer::onCameraVariable(const QString& name, const smartfox::User& user)
{
    const smartfox::RoomPtr room = GetRoom();
    if (!room)
        return;
    if (name == CAMERA_ISOPEN) {
        const bool isOpen = user.variables.getBool(name);
        Log::message(
            Utils::Format("#CameraConfig#  RoomId : {0} UserId : {1}  IsOpen : {2}", room->id, user.name, isOpen));
        Events::instance().Raise(OnUserCameraIsOpenUpdate(room->id, user.name, isOpen));
    } else if (name == VIDEO_ROTATION_ANGLE) {
        const int angle = user.variables.getInt(name);
        Log::message(Utils::Format("#CameraConfig#  RoomId : {0} UserId : {1}  VideoRotationAngle : {2}", room->id,
                                   user.name, angle));
        Events::instance().Raise(OnUserVideoRotationAngleUpdate(room->id, user.name, angle));
    }
}
