// The mission tournament: each week the player's mission score races against fixed rivals. No other tournament runs.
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

/// Last week's, until it is collected; null for a player who did not take part. Its id is the week's end.
Json resultOf(Call& call)
{
    missionWeekOf(call);
    const Json& week = call.player().state("missions_last_week");
    if (!week.value("is_in_race", false) || week.at("score") == 0)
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

/// Asking about a race that is running enters the player in it.
bool describeRace(Call& call)
{
    const bool isRunning = rulesOf(call).at("is_running");
    call.reply["is_mission_tournament"] = isRunning;
    if (isRunning)
        missionWeekOf(call)["is_in_race"] = true;
    return isRunning;
}

void describeTournament(Call& call)
{
    answerResult(call);
    call.reply["mission_tournament_limit_time"] = rulesOf(call).at("refresh_seconds");
    if (!describeRace(call))
        return;
    const qint64 end = endOfWeek(call.now());
    Json settings = {{"id", end}, {"start_time", dateText(end - kSecondsPerWeek)}, {"end_time", dateText(end)}};
    settings.update(rulesOf(call).at("messages"));
    call.reply["mission_tournament_setting"] = settings;
}

void answerRanking(Call& call)
{
    if (!describeRace(call))
        return;
    const Json ranking = rankingWith(call, missionWeekOf(call).at("score"));
    call.reply.update({{"is_reward", "0"}, {"end_time", endOfWeek(call.now())}, {"tournament_list", ranking}});
    call.reply.update(rulesOf(call).at("messages"));
}

void collectResult(Call& call)
{
    const Json result = resultOf(call);
    if (result.is_null() || result.at("id") != call.number("id"))
        throw Refusal("no such result");
    call.player().state("missions_last_week")["is_in_race"] = false;
    payRewards(call, coinReward(result.at("reward")));
}

const LoginBlock tournament("mission_tournament", {.reply = describeTournament});
const Action ranking("mission", {"type", "get_tournament_list"}, answerRanking);
const Action result("mission", {"type", "get_tournament_reward"}, answerResult);
const Action prize("mission", {"type", "collect_tournament_reward"}, collectResult);
const Action history("get_tournament_history", [](Call& call) { call.reply["tournaments_history"] = Json::array(); });

} // namespace
} // namespace sandbox
