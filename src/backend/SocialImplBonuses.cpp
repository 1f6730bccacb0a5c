// The hourly bonus and its wheels, the daily bonus, levels and bet steps.
#include "backend/LogMask.h"
#include "backend/Replies.h"
#include "backend/RequestRunner.h"
#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/EconomyEvents.h"
#include "core/events/MachineEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/storage/BalanceLedger.h"
#include "core/storage/Storage.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "economy/rewards/RewardItem.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

using Replies::isOk;

namespace {

// Callers write through the returned Dict, so it has to be a handle to the stored player data;
// with a detached copy their changes would be lost.
Dict playerData()
{
    return Storage::GetInstance().UserData();
}

// Runs for a paid collect and also for a refusal that carries the cycle, so it touches only the
// next bonus time and the count, never the prize or the balance.
void storeCycle(const Value& cycle)
{
    Storage::GetInstance().setHourlyBonusTime(cycle["time_next_bonus"].toDouble());
    playerData()["bonus"].asDict().set("hourly_bonus_count", cycle["hourly_bonus_count"].toInt());
}

/// What the hourly bonus and the wheels share. Gives the table of their events.
Dict updateMainObjectStorageValues(const Dict& reply)
{
    Storage& storage = Storage::GetInstance();
    const Value cycle = reply["update"]["bonus"];
    const Value prize = reply["reward"]["value"];
    // The balance is read before any reward is applied, so callers must build this table before
    // they change the coins. With 1000 coins and a prize of 250, it holds balance_before 1000 and
    // value 250.
    const Dict table{{"balance_before", storage.Coins()}, {"value", prize.toLong()}};

    storeCycle(cycle);
    playerData()["bonus"].asDict().set("value", prize.toFloat());
    Replies::setServerClock(reply);
    return table;
}

// The coin multiplier is kept twice: raw in the player data under "levelMultiplier", and as a
// float in Storage. Both are written here so that they agree.
void storeMultipliers(const Dict& reply)
{
    for (const char* key : {"levelMultiplier", "levelMultiplierPuzzle", "bonuses"})
        playerData().set(key, reply[key]);
    Storage::GetInstance().ChipsLevelMultiplier = reply["chipsLevelMultiplier"].toFloat();
    Storage::GetInstance().CoinsLevelMultiplier = reply["levelMultiplier"].toFloat();
}

// Experience and level go through Storage's setters, while the three progress figures go into the
// nested "score" record and the default bet into the top level of the player data.
void storeScore(const Dict& reply)
{
    Storage::GetInstance().setExperience(reply["xp"].toDouble());
    for (const char* key : {"all_xps", "this_level_xp", "next_level_xp"})
        playerData()["score"].asDict().set(key, reply[key]);
    playerData().set("default_bet", reply["default_bet"]);
    Storage::GetInstance().setLevel(reply["level"].toInt());
}

} // namespace

void SocialImpl::CallCollectHourly()
{
    QA::Log("collect hourly");
    sendBonusRequest("collect_bonus", handler(&SocialImpl::onAPICollectHourly));
}

// Raises the failure event on each of three endings: a refusal, a transfer error and a request
// dropped without an answer. The event names the action, so listeners can tell which collect
// failed.
void SocialImpl::sendBonusRequest(const QString& action, APICallback onReply)
{
    const auto failed = [action](const Dict&) {
        Events::instance().Raise(SocialBonusRequestFailEvent({{"action", action}}));
    };
    m_Requests->send({.api = "cmd.php",
                      .query = {{"action", action}},
                      .callback =
                          [failed, onReply = std::move(onReply)](const Dict& reply) {
                              // The handler runs first, even for a refusal, so whatever it stores
                              // from the reply is in place when listeners hear of the failure.
                              onReply(reply);
                              if (!isOk(reply))
                                  failed(reply);
                          },
                      .errorCallback = failed,
                      .onAbandoned = [failed] { failed({}); }});
}

void SocialImpl::onAPICollectHourly(const Dict& reply)
{
    if (isOk(reply)) {
        // Must come before ApplyRewardItems, or balance_before would already include the reward.
        const Dict table = updateMainObjectStorageValues(reply);
        RewardItem::ApplyRewardItems(reply);
        Events::instance().Raise(SocialHourlyCollectEvent(table));
        Events::instance().Raise(ServerUserUpdateEvent(table));
    } else if (const Value cycle = reply.get("update").get("bonus"); cycle.tryDict()) {
        // Refused as not ready: an earlier collect that went unanswered was paid, so the bonus shows as collected.
        storeCycle(cycle);
        // The earlier payment was never added to the coins held here, so the local balance can no
        // longer be relied on.
        BalanceLedger::instance().doubt();
    }
    applyMissionProgress(reply);
}

void SocialImpl::CallWheelSpin()
{
    QA::Log("Get spin wheel reward");
    // This is the same action as the hourly collect; only the handler differs. A failure of either
    // therefore raises an event with the same action.
    sendBonusRequest("collect_bonus", [this](const Dict& reply) { onAPISpinWheel(reply, "collect_bonus"); });
}

void SocialImpl::CallPurchasedWheelSpin()
{
    QA::Log("get purchased wheel reward");
    sendBonusRequest("collect_purchased_wheel",
                     [this](const Dict& reply) { onAPISpinWheel(reply, "collect_purchased_wheel"); });
}

void SocialImpl::onAPISpinWheel(const Dict& reply, const QString& action)
{
    // Only logs, because sendBonusRequest raises the failure event once this returns.
    if (!isOk(reply))
        return QA::Log(QString("onAPISpinWheel error msg: " + reply.get("msg").text()));

    const Dict table = updateMainObjectStorageValues(reply);
    // The reply gives the total and not the gain, so the coins are replaced and the prize is not
    // added on top. From 1000 coins with a prize of 250, the backend sends 1250.
    Storage::GetInstance().setCoins(reply["update"]["score"]["coins"].toDouble());
    if (reply.contains("start_purchase_time"))
        OnWheelSpinSuccess(reply.get("product_id").text(), reply["start_purchase_time"].toDouble());
    table.set("action", action);
    Events::instance().Raise(SocialWheelResponseEvent(table));
}

void SocialImpl::CallCollectDaily()
{
    QA::Log("collect daily");
    // The level-up request uses the same action; the body built for the post type is what sets the
    // two apart. A request that ends without an answer is reported as not collected, since nothing
    // shows that the bonus was paid.
    callShowing(Spinner::None, "cmd.php", {{"action", "update_user_bonus"}}, jsonForm(ePostType::Daily),
                handler(&SocialImpl::onAPICollectDaily), [](const Dict&) {
                    Events::instance().Raise(SocialDailyFailedEvent({{"collected", false}}));
                });
}

void SocialImpl::onAPICollectDaily(const Dict& reply)
{
    if (isOk(reply)) {
        const Dict table{{"balance_before", Storage::GetInstance().Coins()}};
        playerData().set("collected_daily_bonus", 1);
        // One bonus a day, whichever shows it: the lobby must not offer the calendar's either.
        user().setWasDailyMultipleCollected(true);
        Replies::setServerClock(reply);
        Replies::applyDoubleXp(reply);
        table.set("daily_bonus", reply["daily_bonus"].text());
        table.set("level", user().Level());
        table.set("loyalty_coins", reply["loyalty_bonus"]);
        RewardItem::ApplyRewardItems(reply);
        Events::instance().Raise(ServerUserUpdateEvent(table));
        Events::instance().Raise(SocialDailyResponseEvent(table));
    } else {
        // takeDailyCollected runs while the event is being built, so the day is already marked
        // when listeners hear of the refusal.
        Events::instance().Raise(SocialDailyFailedEvent({{"collected", takeDailyCollected(reply)}}));
    }
    applyMissionProgress(reply);
}

// Sets the same two marks as a successful collect, but applies no reward. A refusal without the
// field, or with another value, changes nothing. It needs a signed-in player, because user()
// throws without one.
bool SocialImpl::takeDailyCollected(const Dict& refusal)
{
    if (refusal.get("collected_daily_bonus").text() != "1")
        return false;
    playerData().set("collected_daily_bonus", 1);
    user().setWasDailyMultipleCollected(true);
    BalanceLedger::instance().doubt();
    return true;
}

void SocialImpl::CallCollectDaily25(APICallback callback, Spinner spinner)
{
    // With no error callback, a request that fails or is dropped only takes the spinner away, and
    // the caller's callback is not told.
    callShowing(spinner, "cmd.php", {{"action", "collect_daily_bonus_multiple"}}, {}, std::move(callback), {});
}

void SocialImpl::CallLevelUp()
{
    // One level request at a time. The flag is cleared on an answer, an error and an abandoned
    // request alike; if one of these were missed, no further level-up could be sent by this
    // client.
    if (m_LevelCallInProgress)
        return;
    QA::Log("Calling Level Up");
    const Dict form = jsonForm(ePostType::LevelUp);
    Events::instance().Raise(ServerLevelRequestEvent());
    m_LevelCallInProgress = true;
    m_Requests->send({.api = "cmd.php",
                      .query = {{"action", "update_user_bonus"}},
                      .form = form,
                      .callback = handler(&SocialImpl::onAPILevelUp),
                      .errorCallback = [this](const Dict&) { m_LevelCallInProgress = false; },
                      .onAbandoned = [this] { m_LevelCallInProgress = false; }});
}

void SocialImpl::onAPILevelUp(const Dict& reply)
{
    // Cleared before the reply is applied, so a listener of the events raised below can already
    // ask for the next level.
    m_LevelCallInProgress = false;
    if (isOk(reply))
        applyLevelUp(reply);
    applyMissionProgress(reply);
}

// Stores the whole reply before raising its events, so listeners that read the player data see the
// new level. The table collects what changed along the way.
void SocialImpl::applyLevelUp(const Dict& reply)
{
    const Dict table{{"bonuses", reply["bonuses"]}, {"level", reply["level"].toInt()}, {"machine_id", MachineID}};
    storeMultipliers(reply);
    if (!reply.get("bet_steps").isNull())
        storeBetSteps(reply);
    const Value maxBet = reply["user_max_bet"];
    // Comes after storeBetSteps so that the maximum is compared with the new steps. -1 means that
    // the maximum is already one of them: with steps 100, 200 and 500, a maximum of 500 stores -1,
    // while 1000 stores 1000.
    playerData().set("new_max_bet", user().BetStepValuesList().contains(maxBet.toDouble()) ? Value(-1.0f) : maxBet);
    Replies::applyDoubleXp(reply);
    Replies::setServerClock(reply);
    storeScore(reply);

    // The reply carries the new total of points, so the old one must be read before applyLoyalty.
    // Going from 120 to 150 gives a bonus of 30.
    const float pointsBefore = LoyaltyVO()->LoyaltyPoints();
    Replies::applyLoyalty(reply, table);
    table.set("loyalty_point_bonus", reply["loyalty_point"].toFloat() - pointsBefore);

    // "coins" in the table is the gain measured around the rewards, not the balance: 5000 before
    // and 5800 after gives 800.
    const double coinsBefore = Storage::GetInstance().Coins();
    RewardItem::ApplyRewardItems(reply);
    table.set("coins", Storage::GetInstance().Coins() - coinsBefore);

    Events::instance().Raise(SocialLevelUpEvent(table));
    Events::instance().Raise(ServerLevelUpUpdateEvent(table));
    Events::instance().Raise(SocialMachineBetStepsUpdate(table));
}

void SocialImpl::CallGetMachineBetSteps(int latestBet)
{
    Events::instance().Raise(ServerLevelRequestEvent());
    const Dict form = jsonForm(ePostType::MachineSteps);
    form.set("current_bet", latestBet);
    command({{"action", "get_machine_settings"}}, form, handler(&SocialImpl::onAPIMachineBetSteps));
}

void SocialImpl::onAPIMachineBetSteps(const Dict& reply)
{
    // The fallback is set first, so a refusal or a reply without usable steps leaves a default bet
    // of 1. The reply's own default is taken only together with its steps.
    playerData().set("default_bet", 1);
    if (!isOk(reply))
        return;
    Replies::setServerClock(reply);
    if (storeBetSteps(reply)) {
        playerData().set("default_bet", reply["default_bet"]);
        Events::instance().Raise(SocialMachineBetStepsUpdate());
    }
}

// Answers false for steps that are missing, not a list or empty, and then keeps the old ones.
// applyLevelUp ignores the answer and goes on with the level-up.
bool SocialImpl::storeBetSteps(const Dict& reply)
{
    const Value steps = reply.get("bet_steps");
    if (steps.tryArray().value_or(Array()).empty()) {
        const QString what = QString("bet_steps %1  ").arg(MachineID) + Storage::GetInstance().UserID();
        Log::write({Log::Level::Exception, what + Value(LogMask::masked(reply)).text(), {}});
        return false;
    }
    playerData().set("bet_steps", steps);
    // UpdateBetSteps is given no steps, so the new ones must be in the player data before it is
    // called.
    user().UpdateBetSteps();
    Preferences::setString("LocalizeBetSteps", steps.text());
    return true;
}
