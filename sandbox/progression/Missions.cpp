#include "sandbox/progression/Missions.h"

#include "sandbox/economy/Loyalty.h"
#include "sandbox/economy/Rewards.h"
#include "sandbox/frame/Calendar.h"
#include "sandbox/http/Login.h"
#include "sandbox/progression/Levels.h"

namespace sandbox {
namespace {

const Json& rulesOf(Call& call)
{
    return call.fixture("missions");
}

bool hasPrivilege(Call& call, const char* name)
{
    return loyaltyPrivileges(call.sandbox, call.player()).value(name, "") == "yes";
}

/// How many missions are "collected" today, the "progress" of the next, and which one was "replaced".
Json& dayOf(Call& call)
{
    Json& day = call.player().state("missions_today");
    if (day.value<qint64>("end", 0) != endOfDay(call.now()))
        day = {{"end", endOfDay(call.now())}, {"collected", 0}, {"progress", 0}, {"replaced", nullptr}};
    return day;
}

/// Today's mission at that place; null past the last.
Json taskAt(Call& call, size_t place)
{
    const Json& tasks = rulesOf(call).at("tasks");
    if (place >= tasks.size())
        return nullptr;
    Json task = tasks[place];
    if (dayOf(call).at("replaced") == task.at("id"))
        task.update(rulesOf(call).at("replacement"));
    return task;
}

Json currentTask(Call& call)
{
    return taskAt(call, dayOf(call).at("collected"));
}

Json requestedTask(Call& call)
{
    Json task = currentTask(call);
    if (task.is_null() || task.at("id") != call.number("task_id"))
        throw Refusal("not the current mission");
    return task;
}

Json entryAt(Call& call, size_t place)
{
    const Json task = taskAt(call, place);
    const size_t current = dayOf(call).at("collected");
    const bool isCollected = place < current;
    const Json progress = place == current ? dayOf(call).at("progress") : Json(0);
    Json entry = {{"id", task.at("id")},
                  {"type", "1"},
                  {"game_id", 0},
                  {"difficulity", task.at("difficulity")},
                  {"target", task.at("target")},
                  {"current", isCollected ? task.at("target") : progress},
                  {"is_active", place == current ? 1 : 0},
                  {"collected_at", isCollected ? Json(dateText(endOfDay(call.now()) - kSecondsPerDay)) : Json()}};
    for (const auto& [language, text] : task.at("description").items())
        entry["description_" + language] = text;
    return entry;
}

void describeMissions(Call& call)
{
    Json tasks = Json::object();
    for (size_t place = 0; place < rulesOf(call).at("tasks").size(); ++place) {
        const Json entry = entryAt(call, place);
        tasks[entry.at("id").dump()] = entry;
    }
    const Json& chest = rulesOf(call).at("chest");
    const Json& week = missionWeekOf(call);
    const Json score = {{"current_score", week.at("score")},
                        {"target_score", chest.at("target_score")},
                        {"vip_target_score", chest.at("vip_target_score")},
                        {"collect_at", week.at("collected_at")},
                        {"score_reset_time", week.at("end")},
                        {"reward_items", coinReward(chest.at("coins"))}};
    call.reply["mission"] = {{"task", tasks},
                             {"task_reset_time", dayOf(call).at("end")},
                             {"task_is_process", 0},
                             {"is_refresh", !dayOf(call).at("replaced").is_null()},
                             {"unlock_level", rulesOf(call).at("unlock_level")},
                             {"score_info", score}};
}

void replaceTask(Call& call)
{
    const Json id = requestedTask(call).at("id");
    Json& day = dayOf(call);
    if (!hasPrivilege(call, "is_mission_refresh") || !day.at("replaced").is_null())
        throw Refusal("no refresh left");
    day.update({{"replaced", id}, {"progress", 0}});
    call.reply[id.dump()] = entryAt(call, day.at("collected"));
}

void collectTask(Call& call)
{
    const Json task = requestedTask(call);
    Json& day = dayOf(call);
    if (day.at("progress") < task.at("target"))
        throw Refusal("not finished");
    day.update({{"collected", day.at("collected").get<int>() + 1}, {"progress", 0}});
    Json& week = missionWeekOf(call);
    week["score"] = week.at("score").get<int>() + task.at("score").get<int>();

    payRewards(call, coinReward(task.at("coins")));
    const Json next = currentTask(call);
    call.reply.update({{"task_id", task.at("id")},
                       {"reward", task.at("coins")},
                       {"add_score", task.at("score")},
                       {"current_score", week.at("score")},
                       {"task", next.is_null() ? next : next.at("id")}});
}

void collectChest(Call& call)
{
    const Json& chest = rulesOf(call).at("chest");
    Json& week = missionWeekOf(call);
    if (week.at("score") < chest.at(hasPrivilege(call, "mission_score_easy") ? "vip_target_score" : "target_score"))
        throw Refusal("score too low");
    if (!week.at("collected_at").is_null())
        throw Refusal("already collected");
    week["collected_at"] = dateText(call.now());
    // The chest shows its coins at the player's level, and pays what it shows.
    const qint64 coins = scaledByLevel(call.sandbox, chest.at("coins"), call.player().level);
    payRewards(call, coinReward(coins));
    call.reply["score_reward"] = coins;
}

const LoginBlock missions("missions", {.reply = describeMissions});
const Action list("mission", {"type", "task_score"}, describeMissions);
const Action details("mission", {"type", "get_mission_task_info"}, describeMissions);
const Action replacement("mission", {"type", "refresh"}, replaceTask);
const Action taskBonus("mission", {"type", "collect_task_bonus"}, collectTask);
const Action chestBonus("mission", {"type", "collect_score_bonus"}, collectChest);

} // namespace

void advanceMission(Call& call, const QString& goal)
{
    const Json task = currentTask(call);
    if (task.is_null() || toText(task.at("goal")) != goal || call.player().level < rulesOf(call).at("unlock_level"))
        return;
    Json& day = dayOf(call);
    day["progress"] = std::min(day.at("progress").get<int>() + 1, task.at("target").get<int>());
    call.reply.update({{"mission_task_id", task.at("id")}, {"mission_value", day.at("progress")}});
}

Json& missionWeekOf(Call& call)
{
    Json& week = call.player().state("missions_this_week");
    if (week.value<qint64>("end", 0) != endOfWeek(call.now())) {
        call.player().state("missions_last_week") = week;
        week = {{"end", endOfWeek(call.now())}, {"score", 0}, {"collected_at", nullptr}};
    }
    return week;
}

} // namespace sandbox
