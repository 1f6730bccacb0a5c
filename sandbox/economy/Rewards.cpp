/*
 * Pays players by looking up each reward's type among the registered RewardKind objects and
 * running its grant on the entry's data. The kinds for coins, chips, double XP and loyalty points
 * register themselves here as static objects. payRewards goes through grant and then lists the
 * items in the reply, while grant alone leaves the reply as it was.
 */
#include "sandbox/economy/Rewards.h"

#include "sandbox/economy/Loyalty.h"
#include "sandbox/http/Login.h"

namespace sandbox {
namespace {

void extendDoubleXp(Sandbox& sandbox, Player& player, const Json& seconds)
{
    Json& boost = player.state("double_xp");
    // Time still running is extended, and time that ran out is not counted. At 1000, adding 60 to
    // an end of 1500 gives 1560, but to an end of 500 gives 1060.
    boost["end"] = std::max(boost.value<qint64>("end", 0), sandbox.now()) + seconds.get<qint64>();
}

void describeDoubleXp(Call& call)
{
    call.reply["double_xp_expired_time"] = call.player().state("double_xp").value<qint64>("end", 0);
}

const RewardKind coins("coins", [](Sandbox&, Player& player, const Json& data) { player.coins += data.get<qint64>(); });
const RewardKind chips("chips", [](Sandbox&, Player& player, const Json& data) { player.chips += data.get<qint64>(); });
const RewardKind doubleXp("double_xp", extendDoubleXp);
const RewardKind loyalty("loyalty", [](Sandbox& sandbox, Player& player, const Json& data) {
    addLoyaltyPoints(sandbox, player, data.at("add_loyalty_point").get<qint64>());
});
const LoginBlock boost("double_xp", {.reply = describeDoubleXp});

} // namespace

Json coinReward(qint64 coins)
{
    return Json::array({{{"type", "coins"}, {"data", coins}}});
}

void grant(Sandbox& sandbox, Player& player, const Json& rewardItems)
{
    const auto kinds = RewardKind::all();
    for (const Json& item : rewardItems) {
        const QString type = item.at("type");
        const auto kind = std::ranges::find(kinds, type, &RewardKind::type);
        // An unknown type throws, though the entries before it have been granted by then.
        if (kind == kinds.end())
            fail("nothing grants a reward of type " + type);
        (*kind)->grant(sandbox, player, item.at("data"));
    }
}

qint64 loyaltyExtra(Call& call, const char* privilege, qint64 coins)
{
    // Rounds to the nearest coin, halves upwards for positive amounts: 1010 coins at 0.25 add 253.
    return std::llround(double(coins) * loyaltyPrivileges(call.sandbox, call.player()).at(privilege).get<double>());
}

void payRewards(Call& call, const Json& rewardItems)
{
    grant(call.sandbox, call.player(), rewardItems);
    // This replaces a list already in the reply, so rewards paid in one call belong in one list.
    call.reply["reward_items"] = rewardItems;
}

namespace {

/// The balances alone, for a client that could not tell which of two answers came last.
void answerBalances(Call& call)
{
    call.reply["coins"] = call.player().coins;
    call.reply["chips"] = call.player().chips;
}

const Action balances("get_balances", answerBalances);

} // namespace

} // namespace sandbox
