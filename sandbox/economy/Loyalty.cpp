/*
 * Works out loyalty from the player's points, the end of a raise and the month's purchases, with
 * the rules of the "loyalty" fixture. The level itself is not stored: `loyaltyStanding` derives it
 * at each call, and the login block and the privileges both rely on that.
 */
#include "sandbox/economy/Loyalty.h"

#include "sandbox/frame/Calendar.h"
#include "sandbox/http/Login.h"

namespace sandbox {
namespace {

const Json& rulesOf(Sandbox& sandbox)
{
    return sandbox.fixtures().get("loyalty");
}

/// "2026-06"
std::string currentMonth(const Sandbox& sandbox)
{
    return dateText(sandbox.now()).left(7).toStdString();
}

// A count stored in another month reads as 0, so nothing has to reset it when the month turns.
int purchasesThisMonth(const Sandbox& sandbox, const Player& player)
{
    const Json& state = player.state("loyalty");
    return state.value("month", "") == currentMonth(sandbox) ? state.value("purchases", 0) : 0;
}

void describeLoyalty(Call& call)
{
    Json block = loyaltyStanding(call.sandbox, call.player());
    for (const char* key : {"loyalty_calc_f", "loyalty_calc_purchase_lt", "privileges"})
        block[key] = rulesOf(call.sandbox).at(key);
    call.reply["loyalty"] = block;
}

const LoginBlock loyalty("loyalty", {.reply = describeLoyalty});

} // namespace

void addLoyaltyPoints(Sandbox&, Player& player, qint64 points)
{
    Json& state = player.state("loyalty");
    state["points"] = state.value<qint64>("points", 0) + points;
}

void addLoyaltyPurchase(Sandbox& sandbox, Player& player, double basePoints)
{
    // Read before this purchase is counted, so the first of a month earns its plain base points.
    const int purchases = purchasesThisMonth(sandbox, player);
    const double factor = rulesOf(sandbox).at("loyalty_calc_f");
    const double most = rulesOf(sandbox).at("loyalty_calc_purchase_lt");
    // In single precision, so that it equals what the client promised; no factor grows the month's purchases without
    // bound, to the cap.
    const float monthly = static_cast<float>(purchases) / static_cast<float>(factor);
    // With a factor of 4, one earlier purchase and 25 base points, 25 * 1.25 is 31.25 and gives
    // 31; a cap of 30 would make it 30.
    const double points = factor == 0 ? most : std::floor(static_cast<float>(basePoints) * (monthly + 1));
    addLoyaltyPoints(sandbox, player, std::llround(std::min(points, most)));
    player.state("loyalty").update({{"month", currentMonth(sandbox)}, {"purchases", purchases + 1}});
}

void raiseLoyaltyFor(Sandbox& sandbox, Player& player, qint64 seconds)
{
    // A raise given during another replaces its end and does not add to it.
    player.state("loyalty")["raise_end"] = sandbox.now() + seconds;
}

Json loyaltyStanding(Sandbox& sandbox, const Player& player)
{
    const std::vector<qint64> begins = rulesOf(sandbox).at("level_begins");
    const auto points = player.state("loyalty").value<qint64>("points", 0);
    const auto raiseEnd = player.state("loyalty").value<qint64>("raise_end", 0);
    const int highest = static_cast<int>(begins.size()) - 1;
    // Needs "level_begins" in ascending order from 0. With 0, 100 and 500, 99 points are level 0
    // and 100 points are level 1.
    const int earned = static_cast<int>(std::ranges::upper_bound(begins, points) - begins.begin()) - 1;
    // The highest level cannot be raised, which keeps the level within the table.
    const bool isRaised = raiseEnd >= sandbox.now() && earned < highest;
    // A raise lifts only "loyalty_level"; the two begins still follow the points.
    return {{"loyalty_level", earned + (isRaised ? 1 : 0)},
            {"loyalty_point", points},
            {"loyalty_this_level_begin", begins.at(earned)},
            {"loyalty_next_level_begin", begins.at(std::min(earned + 1, highest))},
            {"loyalty_level_buff_end_time", isRaised ? raiseEnd : 0},
            {"this_month_purchase_count", purchasesThisMonth(sandbox, player)}};
}

const Json& loyaltyPrivileges(Sandbox& sandbox, const Player& player)
{
    // The level includes a raise, so the privileges do too. The table needs a row for each entry
    // of "level_begins".
    return rulesOf(sandbox).at("privileges").at(loyaltyStanding(sandbox, player).at("loyalty_level").get<size_t>());
}

} // namespace sandbox
