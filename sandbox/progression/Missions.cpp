/*
 * Runs two daily series of missions and the weekly chest that their scores open. A deed reported
 * through advanceMission() raises the progress of a current mission; collecting a finished one
 * pays it, adds its score to the week and moves the series on to its next task. The counts live in
 * the player's state, and the task is looked up in the "missions" fixture each time. No timer
 * resets anything: the records of the day and the week are renewed when they are first asked for
 * after their end.
 */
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

// A privilege that the player's loyalty standing does not list counts as not held.
bool hasPrivilege(Call& call, const char* name)
{
    return loyaltyPrivileges(call.sandbox, call.player()).value(name, "") == "yes";
}

/// A day has two series of missions, the bingo games' ("1") and the slot games' ("2"), each played one at a time.
/// A task of the fixture without a "type" is a bingo one.
QString seriesOf(const Json& task)
{
    return toText(task.value("type", Json("1")));
}

/// Where a series keeps its count of missions "collected" today and the "progress" of the next.
std::string keyOf(const QString& series, const char* name)
{
    return (series == "1" ? std::string() : std::string("slot_")) + name;
}

/// The counts of both series, and which mission was "replaced" today.
Json& dayOf(Call& call)
{
    // The stored end of the day tells whose day the record is. When it differs from today's, the
    // whole record is replaced, which drops uncollected progress and gives the one replacement
    // back.
    Json& day = call.player().state("missions_today");
    if (day.value<qint64>("end", 0) != endOfDay(call.now()))
        day = {{"end", endOfDay(call.now())}, {"replaced", nullptr}};
    // Fills in whichever of the four counts is missing, so that the callers can read them with
    // at(), which throws on an absent key.
    for (const char* series : {"1", "2"}) {
        for (const char* count : {"collected", "progress"}) {
            if (!day.contains(keyOf(series, count)))
                day[keyOf(series, count)] = 0;
        }
    }
    return day;
}

int countOf(Call& call, const QString& series, const char* name)
{
    return dayOf(call).at(keyOf(series, name)).get<int>();
}

/// The series' tasks in their order.
std::vector<Json> tasksOf(Call& call, const QString& series)
{
    std::vector<Json> tasks;
    for (const Json& task : rulesOf(call).at("tasks")) {
        if (seriesOf(task) == series)
            tasks.push_back(task);
    }
    return tasks;
}

/// Today's mission of the series at that place; null past the last.
Json taskAt(Call& call, const QString& series, size_t place)
{
    const std::vector<Json> tasks = tasksOf(call, series);
    if (place >= tasks.size())
        return nullptr;
    Json task = tasks[place];
    // Only the fields that the replacement lists are overlaid on the task. It must leave the "id"
    // alone, since requestedTask() compares the id of the result with the one in the fixture.
    if (dayOf(call).at("replaced") == task.at("id"))
        task.update(rulesOf(call).at("replacement"));
    return task;
}

// The count of collected missions doubles as the index of the current one: after two are
// collected, index 2, the third task, is current. Once all are collected the result is null.
Json currentTask(Call& call, const QString& series)
{
    return taskAt(call, series, countOf(call, series, "collected"));
}

/// The task that the request names, which must be the current one of its series.
Json requestedTask(Call& call)
{
    // The request gives only an id, so the fixture's task is found first, for its series. What is
    // returned is the current task instead, which may carry the replacement's target and reward.
    for (const Json& task : rulesOf(call).at("tasks")) {
        if (task.at("id") != call.number("task_id"))
            continue;
        Json current = currentTask(call, seriesOf(task));
        if (!current.is_null() && current.at("id") == task.at("id"))
            return current;
    }
    throw Refusal("not the current mission");
}

// The place must lie within the series, because taskAt() gives null past its end and reading a
// field of that throws.
Json entryAt(Call& call, const QString& series, size_t place)
{
    const Json task = taskAt(call, series, place);
    const size_t current = countOf(call, series, "collected");
    const bool isCollected = place < current;
    const Json progress = place == current ? Json(countOf(call, series, "progress")) : Json(0);
    // With two missions collected, places 0 and 1 show their full target, place 2 its progress and
    // place 3 zero. The day's record keeps no time of collection, so a collected mission carries
    // the start of today.
    Json entry = {{"id", task.at("id")},
                  {"type", series},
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
    for (const QString series : {"1", "2"}) {
        for (size_t place = 0; place < tasksOf(call, series).size(); ++place) {
            const Json entry = entryAt(call, series, place);
            // Both series share this object, so a task's id has to be unique across them, or the
            // later entry would overwrite the earlier.
            tasks[entry.at("id").dump()] = entry;
        }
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
    const Json task = requestedTask(call);
    const Json id = task.at("id");
    const QString series = seriesOf(task);
    Json& day = dayOf(call);
    // The single "replaced" field serves both series, so a player has one replacement a day in
    // all, and only with the privilege.
    if (!hasPrivilege(call, "is_mission_refresh") || !day.at("replaced").is_null())
        throw Refusal("no refresh left");
    // The new task starts from nothing: progress made on the old one is not carried over.
    day.update({{"replaced", id}, {keyOf(series, "progress"), 0}});
    call.reply[id.dump()] = entryAt(call, series, countOf(call, series, "collected"));
}

void collectTask(Call& call)
{
    const Json task = requestedTask(call);
    const QString series = seriesOf(task);
    Json& day = dayOf(call);
    if (day.at(keyOf(series, "progress")) < task.at("target"))
        throw Refusal("not finished");
    // Both counts move together, so the next mission starts at 0: one collected and 3 of 3 done
    // become two collected and 0 done. The finished task was copied beforehand, so its coins and
    // score can still be read below.
    day.update({{keyOf(series, "collected"), countOf(call, series, "collected") + 1}, {keyOf(series, "progress"), 0}});
    Json& week = missionWeekOf(call);
    week["score"] = week.at("score").get<int>() + task.at("score").get<int>();

    payRewards(call, coinReward(task.at("coins")));
    // Read after the count has moved, so this is the following mission, or null when that was the
    // last of the day.
    const Json next = currentTask(call, series);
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
    // The privilege chooses which of the two target scores must be reached; reaching it exactly is
    // enough.
    if (week.at("score") < chest.at(hasPrivilege(call, "mission_score_easy") ? "vip_target_score" : "target_score"))
        throw Refusal("score too low");
    if (!week.at("collected_at").is_null())
        throw Refusal("already collected");
    // This time is also the mark that the chest is spent, which the check above reads until a new
    // week sets it back to null.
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
    if (call.player().level < rulesOf(call).at("unlock_level"))
        return;
    // A deed counts for one unfinished mission, the bingo games' first: the reply tells of one mission's progress.
    for (const QString series : {"1", "2"}) {
        const Json task = currentTask(call, series);
        if (task.is_null() || toText(task.at("goal")) != goal)
            continue;
        const std::string key = keyOf(series, "progress");
        Json& day = dayOf(call);
        // A finished mission takes no more progress even while it waits to be collected, so the
        // count never passes the target and the deed can go to the other series instead.
        if (day.at(key) >= task.at("target"))
            continue;
        day[key] = day.at(key).get<int>() + 1;
        call.reply.update({{"mission_task_id", task.at("id")}, {"mission_value", day.at(key)}});
        return;
    }
}

Json& missionWeekOf(Call& call)
{
    Json& week = call.player().state("missions_this_week");
    if (week.value<qint64>("end", 0) != endOfWeek(call.now())) {
        // The old record has to be copied before it is overwritten below. After several weeks
        // away, the copy is of the week last played, as its own "end" tells, and not of the
        // calendar week just past.
        call.player().state("missions_last_week") = week;
        week = {{"end", endOfWeek(call.now())}, {"score", 0}, {"collected_at", nullptr}};
    }
    return week;
}

} // namespace sandbox
