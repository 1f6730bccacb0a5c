// The bonus for coming back each day. The client shows it either as a short cycle or as a calendar; whichever it
// collects, there is one bonus a day.
#include "sandbox/economy/Rewards.h"
#include "sandbox/frame/Calendar.h"
#include "sandbox/http/Login.h"

namespace sandbox {
namespace {

constexpr int kDaysInWeek = 7;

qint64 today(const Call& call)
{
    return call.now() / kSecondsPerDay;
}

/// The player's run of days, brought up to today.
Json& runOf(Call& call)
{
    Json& run = call.player().state("daily");
    const bool isFirstDay = !run.contains("last_day");
    const qint64 daysAway = today(call) - run.value<qint64>("last_day", 0);
    if (daysAway > 0) {
        // Tests of other features start without a bonus in their way.
        const bool isDue = !isFirstDay || call.fixture("bonuses").value("daily_at_first_sign_in", true);
        run = {{"last_day", today(call)},
               {"days", daysAway == 1 ? run.value("days", 0) + 1 : 1},
               {"is_collected", !isDue}};
    }
    return run;
}

/// Where today falls in a cycle of that many days, from 0.
int placeIn(Call& call, size_t days)
{
    return (runOf(call).at("days").get<int>() - 1) % int(days);
}

Json calendar(Call& call)
{
    const Json& rules = call.fixture("bonuses").at("calendar");
    const int length = rules.at("weeks").get<int>() * kDaysInWeek;
    Json days = Json::array();
    for (int day = 1; day <= length; ++day) {
        const qint64 coins =
            rules.at("first_day_coins").get<qint64>() + (day - 1) * rules.at("coins_per_day").get<qint64>();
        const bool endsWeek = day % kDaysInWeek == 0;
        // The coins come last, as the item that a day's tile shows.
        Json rewards = rules.value("extras", Json::object()).value(std::to_string(day), Json::array());
        rewards.push_back(coinReward(coins).at(0));
        days.push_back({{"id", day},
                        {"day", day},
                        {"is_current_days", day - 1 == placeIn(call, length) ? "1" : "0"},
                        {"reward_items", rewards},
                        {"weekly_reward_items", endsWeek ? coinReward(rules.at("weekly_coins")) : Json::array()}});
    }
    return days;
}

void describeDays(Call& call)
{
    const Json run = runOf(call);
    const bool isCollected = run.at("is_collected");
    call.reply.update({{"days_in_a_row", run.at("days")},
                       {"daily_bonus", call.fixture("bonuses").at("daily_cycle")},
                       {"collected_daily_bonus", int(isCollected)},
                       {"collected_daily_bonus_multiple", isCollected ? "1" : "0"}});
    // Without the calendar, the client shows the five-day strip.
    if (call.fixture("bonuses").value("daily_popup", "calendar") != "strip")
        call.reply["daily_bonus_multiple"] = calendar(call);
}

/// Refuses a second collect of the day, saying that it was collected, for a client whose first never reached it.
bool takeTodaysBonus(Call& call)
{
    Json& isCollected = runOf(call).at("is_collected");
    if (isCollected) {
        call.reply = refusalReply("already collected today");
        call.reply["collected_daily_bonus"] = 1;
        return false;
    }
    isCollected = true;
    return true;
}

void collectFromCycle(Call& call)
{
    if (!takeTodaysBonus(call))
        return;
    const Json& cycle = call.fixture("bonuses").at("daily_cycle");
    const qint64 coins = cycle.at(placeIn(call, cycle.size()));
    const qint64 extra = loyaltyExtra(call, "daily_bonus", coins);
    payRewards(call, coinReward(coins + extra));
    call.reply.update({{"daily_bonus", coins}, {"loyalty_bonus", extra}});
}

qint64 chipsAmong(const Json& rewardItems)
{
    qint64 chips = 0;
    for (const Json& item : rewardItems)
        chips += item.at("type") == "chips" ? item.at("data").get<qint64>() : 0;
    return chips;
}

/// The answer gives the balances, but leaves today's chips out of them: the client adds those itself.
void collectFromCalendar(Call& call)
{
    if (!takeTodaysBonus(call))
        return;
    const Json days = calendar(call);
    const Json& day = days.at(placeIn(call, days.size()));
    for (const char* rewards : {"reward_items", "weekly_reward_items"})
        grant(call.sandbox, call.player(), day.at(rewards));
    call.reply.update(
        {{"coins", call.player().coins}, {"chips", call.player().chips - chipsAmong(day.at("reward_items"))}});
}

const LoginBlock days("daily_bonus", {.reply = describeDays});
const Action cycleBonus("update_user_bonus", {"bonus_type", "daily_bonus"}, collectFromCycle);
const Action calendarBonus("collect_daily_bonus_multiple", collectFromCalendar);

} // namespace
} // namespace sandbox
