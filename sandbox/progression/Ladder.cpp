/*
 * Shows the trophy ladder at sign-in, pays its one-time bonuses and works out the league that a
 * trophy count falls in. The stages are built afresh from the "ladder" fixture both for the
 * description and for a claim, so the two go by the same list. What has been collected lives in
 * the player's "ladder" state, and the league is not stored but derived from the trophies at each
 * call.
 */
#include "sandbox/progression/Ladder.h"

#include "sandbox/economy/Rewards.h"
#include "sandbox/http/Login.h"

namespace sandbox {
namespace {

constexpr int kRoadPictures = 4;

QString joined(const Json& numbers)
{
    QStringList texts;
    for (const Json& number : numbers)
        texts.append(toText(number));
    return texts.join(',');
}

/// A stage's id is its trophy count. The client expects each league to begin with one that pays nothing.
Json stagesOf(Call& call)
{
    const Json& collected = call.player().state("ladder");
    Json stages = Json::array();
    const auto stage = [&](const Json& trophy, const Json& art, const Json& rewards) {
        // The stage is numbered before it is appended, so the size is its place from 0: the first
        // gets road_1, the fourth road_4 and the fifth road_1 again.
        const std::string road = "road_" + std::to_string(stages.size() % kRoadPictures + 1);
        return Json{{"id", toText(trophy)},    {"trophy", trophy},
                    {"coins_art", art},        {"road_art", road},
                    {"reward_items", rewards}, {"is_collected", collected.contains(trophy.dump())}};
    };
    for (const Json& league : call.fixture("ladder").at("leagues")) {
        stages.push_back(stage(league.at("trophy"), nullptr, Json::array()));
        for (const Json& bonus : league.at("bonuses"))
            stages.push_back(stage(bonus.at("trophy"), bonus.at("art"), Json::array({bonus.at("reward")})));
    }
    return stages;
}

void describeLadder(Call& call)
{
    const Json& rules = call.fixture("ladder");
    Json leagues = Json::array();
    for (const Json& league : rules.at("leagues")) {
        const QString key = league.at("key");
        leagues.push_back({{"id", key},
                           {"level", leagues.size() + 1},
                           {"name", QString("ladder_name_" + key)},
                           {"league", QString("ladder_league_" + key)},
                           {"icon", key},
                           {"trophy", league.at("trophy")},
                           {"referenceID", rules.at("referenceID")},
                           {"gameId", rules.at("gameId")},
                           {"in_game_bg_url", league.value("background", "")},
                           {"ticketcoinsList", joined(league.at("tickets"))},
                           {"wincoinslist", joined(league.at("wins"))}});
    }
    call.reply["ladder"] = {{"ladder_level", leagueOf(call.sandbox, call.player().trophies).level},
                            {"ladder_trophy", call.player().trophies},
                            {"ladder_settings", leagues},
                            {"ladder_trophy_bonus_settings", stagesOf(call)}};
}

// The refusals all come before the first write. The key written is the trophy count as text, which
// stagesOf() looks for to set "is_collected"; the value is the time of the claim.
void collectBonus(Call& call)
{
    const QString id = call.text("ladder_trophy_bonus_id");
    const Json stages = stagesOf(call);
    const auto stage =
        std::find_if(stages.begin(), stages.end(), [&](const Json& each) { return toText(each.at("id")) == id; });
    // The opening stage of a league has an empty reward list, so it is refused like an unknown id.
    if (stage == stages.end() || stage->at("reward_items").empty())
        throw Refusal("no such bonus");
    if (stage->at("trophy") > call.player().trophies)
        throw Refusal("not reached");
    if (stage->at("is_collected"))
        throw Refusal("already collected");
    call.player().state("ladder")[id.toStdString()] = call.now();
    payRewards(call, stage->at("reward_items"));
}

const LoginBlock ladder("ladder", {.reply = describeLadder});
const Action bonus("update_user_bonus", {"bonus_type", "ladder_trophy_bonus"}, collectBonus);

} // namespace

// The leagues must stand in rising order of trophies, as the walk stops at the first one out of
// reach. With leagues at 0, 100 and 300, 150 trophies stop at index 1, which is level 2. Too few
// trophies for the first league still give level 1.
League leagueOf(Sandbox& sandbox, qint64 trophies)
{
    const Json& leagues = sandbox.fixtures().get("ladder").at("leagues");
    size_t index = 0;
    while (index + 1 < leagues.size() && leagues[index + 1].at("trophy") <= trophies)
        ++index;
    return {static_cast<int>(index) + 1, leagues.at(index).at("tickets"), leagues.at(index).at("wins")};
}

} // namespace sandbox
