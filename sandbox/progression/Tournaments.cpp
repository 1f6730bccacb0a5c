// The mission tournament: each week the player's mission score races against fixed rivals, until some hours before
// the week ends. No other tournament runs.
#include "sandbox/economy/Rewards.h"
#include "sandbox/frame/Calendar.h"
#include "sandbox/http/Login.h"
#include "sandbox/progression/Missions.h"

namespace sandbox {
namespace {

const Json& rulesOf(Call& call)
{
    return call.fixture("missions").at("tournament");
}

/// The rivals have the ids 1, 2, 3 and so on, and win ties.
Json rankingWith(Call& call, const Json& playerScore)
{
    std::vector<Json> rows;
    for (const Json& score : rulesOf(call).at("rival_scores"))
        rows.push_back({{"user_id", rows.size() + 1}, {"score", score}, {"flag", "0"}});
    rows.push_back({{"user_id", call.player().id}, {"score", playerScore}, {"flag", "1"}});
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Json& a, const Json& b) { return a.at("score") > b.at("score"); });

    const Json& prizes = rulesOf(call).at("prizes");
    for (size_t place = 0; place < rows.size(); ++place) {
        rows[place].update({{"rank", place + 1},
                            {"reward", place < prizes.size() ? prizes[place] : Json(0)},
                            {"facebook_id", nullptr},
                            {"google_id", nullptr}});
    }
    return rows;
}

/// The race ends some hours before the week, and the server settles it within one refresh interval after that.
qint64 raceEndOf(Call& call)
{
    return endOfWeek(call.now()) - rulesOf(call).at("ends_before_week_hours").get<qint64>() * 3600;
}

bool isSettled(Call& call)
{
    return call.now() >= raceEndOf(call) + rulesOf(call).at("refresh_seconds").get<qint64>();
}

/// The week of the last settled race: this one once its race is settled, else the one before.
Json& settledWeekOf(Call& call)
{
    Json& thisWeek = missionWeekOf(call);
    return isSettled(call) ? thisWeek : call.player().state("missions_last_week");
}

/// The result of the last settled race, until it is collected; null for a player who did not take part. Its id is
/// the week's end.
Json resultOf(Call& call)
{
    const Json& week = settledWeekOf(call);
    if (!week.value("is_in_race", false) || week.value("score", 0) == 0)
        return nullptr;
    const Json ranking = rankingWith(call, week.at("score"));
    const auto own =
        std::find_if(ranking.begin(), ranking.end(), [](const Json& row) { return row.at("flag") == "1"; });
    return {{"id", week.at("end")}, {"rank", own->at("rank")}, {"reward", own->at("reward")}};
}

void answerResult(Call& call)
{
    call.reply["mission_tournament_reward"] = resultOf(call);
}

/// Whether the race is on, or ended and not yet settled. Asking about a race before its end enters the player in it.
bool describeRace(Call& call)
{
    const bool isRunning = rulesOf(call).at("is_running").get<bool>() && !isSettled(call);
    call.reply["is_mission_tournament"] = isRunning;
    if (isRunning && call.now() < raceEndOf(call))
        missionWeekOf(call)["is_in_race"] = true;
    return isRunning;
}

void describeTournament(Call& call)
{
    answerResult(call);
    call.reply["mission_tournament_limit_time"] = rulesOf(call).at("refresh_seconds");
    if (!describeRace(call))
        return;
    const qint64 end = raceEndOf(call);
    Json settings = {{"id", end}, {"start_time", dateText(end - kSecondsPerWeek)}, {"end_time", dateText(end)}};
    settings.update(rulesOf(call).at("messages"));
    call.reply["mission_tournament_setting"] = settings;
}

void answerRanking(Call& call)
{
    if (!describeRace(call))
        return;
    const Json ranking = rankingWith(call, missionWeekOf(call).at("score"));
    const bool isSettling = call.now() >= raceEndOf(call);
    call.reply.update(
        {{"is_reward", isSettling ? "2" : "0"}, {"end_time", raceEndOf(call)}, {"tournament_list", ranking}});
    call.reply.update(rulesOf(call).at("messages"));
}

void collectResult(Call& call)
{
    const Json result = resultOf(call);
    if (result.is_null() || result.at("id") != call.number("id"))
        throw Refusal("no such result");
    settledWeekOf(call)["is_in_race"] = false;
    payRewards(call, coinReward(result.at("reward")));
}

const LoginBlock tournament("mission_tournament", {.reply = describeTournament});
const Action ranking("mission", {"type", "get_tournament_list"}, answerRanking);
const Action result("mission", {"type", "get_tournament_reward"}, answerResult);
const Action prize("mission", {"type", "collect_tournament_reward"}, collectResult);
const Action history("get_tournament_history", [](Call& call) { call.reply["tournaments_history"] = Json::array(); });

} // namespace
} // namespace sandbox
