/*
 * Reads the bet steps from a server reply and finds the step closest to a given bet.
 */
#include "bingo/connection/BetSteps.h"

List<BetVO> BetSteps::read(const smartfox::Object& reply)
{
    List<BetVO> steps;
    for (const smartfox::Data& step : reply.getArray("betConfig"))
        steps.push_back({step.asObject().getInt("bet"), step.asObject().getDouble("jackpotRate")});
    return steps;
}

// Expects the steps in ascending order. A bet below or above them all gets the first or the last
// one.
std::optional<BetVO> BetSteps::nearest(const List<BetVO>& steps, double bet)
{
    if (steps.empty())
        return std::nullopt;
    const auto above = std::ranges::find_if(steps, [bet](const BetVO& step) { return step.Value >= bet; });
    if (above == steps.end())
        return steps.back();
    if (above == steps.begin())
        return *above;
    const auto below = std::prev(above);
    // With steps 10 and 20, a bet of 14 gives 10 (4 < 6), while 15 gives 20, since 5 < 5 fails.
    return bet - below->Value < above->Value - bet ? *below : *above;
}
