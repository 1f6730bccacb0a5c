/*
 * Turns experience into levels, and levels into bet steps, multipliers and level-up pay, by the
 * rules of the "levels" fixture. Experience gathers without touching the level; the level rises
 * only when the client's level-up request comes in, which pays the coins and loyalty points and
 * counts towards a mission. The sign-in and the level-up build their replies from the same
 * helpers, so the client reads the same fields from both.
 */
#include "sandbox/progression/Levels.h"

#include "sandbox/economy/Loyalty.h"
#include "sandbox/economy/Rewards.h"
#include "sandbox/http/Login.h"
#include "sandbox/progression/Missions.h"

namespace sandbox {
namespace {

const Json& rulesOf(Sandbox& sandbox)
{
    return sandbox.fixtures().get("levels");
}

// Grows in a straight line from 1 at level 1: with 0.1 per level, level 6 gives 1 + 0.1 * 5 = 1.5.
double multiplierOf(Sandbox& sandbox, int level)
{
    return 1 + rulesOf(sandbox).at("multiplier_per_level").get<double>() * (level - 1);
}

// Callers take the front or the back of the result, so the fixture needs a step for level 1, and
// its steps should rise for these to be the smallest and the largest bet.
Json betStepsOf(Sandbox& sandbox, int level)
{
    Json steps = Json::array();
    for (const Json& step : rulesOf(sandbox).at("bet_steps")) {
        if (step.at("level") <= level)
            steps.push_back(step.at("bet"));
    }
    return steps;
}

Json scoreOf(Call& call)
{
    const Player& player = call.player();
    Json thresholds = Json::object();
    Json minimumBets = Json::object();
    // Covers the level before, the present one and the next. For a player of level 1 the first key
    // is "0", and std::max keeps its threshold at that of level 1, which is 0.
    for (int level = player.level - 1; level <= player.level + 1; ++level) {
        thresholds[std::to_string(level)] = experienceOfLevel(call.sandbox, std::max(level, 1));
        minimumBets[std::to_string(level)] = betStepsOf(call.sandbox, 1).front();
    }
    return {{"xp", player.xp},
            {"level", player.level},
            {"this_level_xp", experienceOfLevel(call.sandbox, player.level)},
            {"next_level_xp", experienceOfLevel(call.sandbox, player.level + 1)},
            {"all_xps", thresholds},
            {"min_bets", minimumBets}};
}

void describeBets(Call& call)
{
    const Json steps = betStepsOf(call.sandbox, call.player().level);
    call.reply.update({{"bet_steps", steps}, {"default_bet", steps.front()}});
}

void describeLevel(Call& call)
{
    const double multiplier = multiplierOf(call.sandbox, call.player().level);
    const int level = call.player().level;
    call.reply.update({{"levelMultiplier", multiplier},
                       {"levelMultiplierPuzzle", puzzleMultiplierOf(call.sandbox, level)},
                       {"chipsLevelMultiplier", chipsMultiplierOf(call.sandbox, level)}});
    describeBets(call);
}

void describeScore(Call& call)
{
    call.reply["score"] = scoreOf(call);
    call.reply["score"].update({{"coins", call.player().coins}, {"chips", call.player().chips}});
    call.reply["bonuses"] = Json::array();
    // The bet per card last played in each game, which the client starts the game's bet at.
    for (const auto& [gameId, bet] : call.player().state("last_bets").items())
        call.reply["last_bet_Sala" + gameId] = bet;
    describeLevel(call);
}

/// Pays for every level that the experience has reached, so a repeated request finds nothing left to pay.
void levelUp(Call& call)
{
    const Json& rules = rulesOf(call.sandbox);
    Player& player = call.player();

    Json bonuses = Json::array();
    qint64 coins = 0;
    while (player.level < rules.at("highest_level") && player.xp >= experienceOfLevel(call.sandbox, player.level + 1)) {
        // The level is raised before the bonus is worked out, so each bonus is scaled by the level
        // just reached. One request can climb several levels, and the loop then tests the
        // threshold after the new one.
        const qint64 bonus = scaledByLevel(call.sandbox, rules.at("level_up_coins"), ++player.level);
        bonuses.push_back({{"level", player.level}, {"level_up_bonus", bonus}});
        coins += bonus;
    }
    if (bonuses.empty())
        throw Refusal("not enough experience");

    payRewards(call, coinReward(coins));
    // Loyalty points are paid per level gained, while the mission below advances by one for the
    // whole request, however many levels it covered.
    addLoyaltyPoints(call.sandbox, player, rules.at("level_up_loyalty_points").get<qint64>() * std::ssize(bonuses));
    call.reply.update(loyaltyStanding(call.sandbox, player));
    advanceMission(call, "level_up");
    call.reply.update(scoreOf(call));
    describeLevel(call);
    call.reply["bonuses"] = bonuses;
    call.reply["user_max_bet"] = betStepsOf(call.sandbox, player.level).back();
}

} // namespace

double puzzleMultiplierOf(Sandbox& sandbox, int level)
{
    return multiplierOf(sandbox, level);
}

double chipsMultiplierOf(Sandbox&, int)
{
    return 1;
}

namespace {

// Last, so that the balances include whatever the other blocks have paid.
const LoginBlock score("score", {.order = 1000, .reply = describeScore});
const Action levelUpAction("update_user_bonus", {"bonus_type", "level_up"}, levelUp);
const Action machineSettings("get_machine_settings", describeBets);

} // namespace

qint64 experienceOfLevel(Sandbox& sandbox, int level)
{
    return experienceOfLevel(rulesOf(sandbox), level);
}

// Each level costs a fixed amount more than the one before. With a first step of 100 and a growth
// of 50, the levels 2, 3 and 4 begin at 100, 250 and 450. One of two neighbouring numbers is even,
// so the halving loses nothing.
qint64 experienceOfLevel(const Json& rules, int level)
{
    const qint64 steps = level - 1;
    return steps * rules.at("first_step_xp").get<qint64>() +
           steps * (steps - 1) / 2 * rules.at("step_growth_xp").get<qint64>();
}

qint64 scaledByLevel(Sandbox& sandbox, qint64 coins, int level)
{
    return std::llround(static_cast<double>(coins) * multiplierOf(sandbox, level));
}

} // namespace sandbox
