// The hourly bonus, the wheel that ends each of its cycles, the paid wheel, and wheels that were bought or won.
#include "sandbox/economy/PrizeWheels.h"
#include "sandbox/economy/Rewards.h"
#include "sandbox/economy/Sellers.h"
#include "sandbox/http/Login.h"
#include "sandbox/progression/Levels.h"
#include "sandbox/progression/Missions.h"

namespace sandbox {
namespace {

const Json& rulesOf(Call& call)
{
    return call.fixture("bonuses").at("hourly");
}

Json& cycleOf(Player& player)
{
    // Holds "time_next_bonus" and "hourly_bonus_count". `startCycle` must have set both, since
    // `collect` reads them with `at`, which throws on a missing key.
    return player.state("hourly");
}

Json& ownedWheelsOf(Player& player)
{
    // A queue: new wheels go to the back, and `spinOwnedWheel` takes from the front.
    return *player.state("wheels").emplace("owned", Json::array()).first;
}

const Json& paidWheelOf(Call& call)
{
    return call.fixture("bonuses").at("paid_wheel");
}

Json& wheelStateOf(Player& player)
{
    return player.state("wheels");
}

/// The paid wheel's product as the client sees it: it may be bought again from "start_purchase_time".
Json paidWheelProduct(Call& call)
{
    const Json& rules = paidWheelOf(call);
    Json item = rules.at("item");
    item["type"] = "wheel";
    item["wheel_id"] = rules.at("wheel_id");
    // "next_purchase" is missing until the first purchase, and the 0 sent then means that the
    // wheel can be bought at once.
    return {{"product_id", rules.at("product_id")},
            {"googlePlayID", rules.at("store_id")},
            {"hash", "wheel-" + rules.at("product_id").get<std::string>()},
            {"currency", "USD"},
            {"price", rules.at("price")},
            {"start_purchase_time", wheelStateOf(call.player()).value("next_purchase", 0)},
            {"items", Json::array({item})}};
}

Json paidWheelOffer(Call& call, const char* type)
{
    const Json& rules = paidWheelOf(call);
    return {{"type", type},
            {"wheel_id", rules.at("wheel_id")},
            {"name", rules.at("name")},
            {"products", Json::array({paidWheelProduct(call)})}};
}

// The wedges for the player's present level. Both the login reply and the spin take them from
// here, so the wheel shown and the wheel drawn from agree while the level stays the same.
Json wheelValues(Call& call)
{
    Json values = Json::array();
    for (const qint64 coins : rulesOf(call).at("wheel"))
        values.push_back(scaledByLevel(call.sandbox, coins, call.player().level));
    return values;
}

void describeBonus(Call& call)
{
    // One amount for each level from the player's own up to the highest: at level 48 of 50, the
    // keys are "48", "49" and "50".
    Json amounts = Json::object();
    for (int level = call.player().level; level <= call.fixture("levels").at("highest_level"); ++level)
        amounts[std::to_string(level)] = scaledByLevel(call.sandbox, rulesOf(call).at("coins"), level);
    // The reply gets a copy of the cycle, so the keys added next do not end up in the player's
    // state.
    call.reply["bonus"] = cycleOf(call.player());
    call.reply["bonus"].update({{"hourly_bonus_count_max", rulesOf(call).at("collects_before_wheel")},
                                {"hourly_bonuses", amounts},
                                {"random", wheelValues(call)}});
    // The offers' login block adds to these same two lists, so entries are appended and the lists
    // are never assigned anew.
    Json& contents = call.reply["external_contents"];
    contents["shop_ids"].push_back(paidWheelOf(call).at("store_id"));
    contents["list"].push_back(paidWheelOffer(call, "wheel"));
    for (const Json& wheel : ownedWheelsOf(call.player()))
        contents["list"].push_back(wheel);
}

// To be called after the payment and after the cycle has moved on, because it reports the balance
// and the next bonus time as they stand.
void reportPrize(Call& call, qint64 coins)
{
    call.reply["reward"] = {{"value", coins}};
    call.reply["update"] = {{"bonus", cycleOf(call.player())}, {"score", {{"coins", call.player().coins}}}};
}

/// A wheel's reply gives the new balance and no reward items.
void spin(Call& call, const Json& wedges)
{
    // A prize set in `WheelPrizes` takes the place of the draw, whether or not it is among the
    // wedges.
    const std::optional<qint64> fixed = call.sandbox.service<WheelPrizes>().fixed;
    const qint64 prize = fixed ? *fixed : call.sandbox.random().pick(wedges).get<qint64>();
    call.player().coins += prize;
    reportPrize(call, prize);
}

void collect(Call& call)
{
    Player& player = call.player();
    Json& cycle = cycleOf(player);
    // The bonus is ready in the very second named by "time_next_bonus"; only a later time is
    // refused.
    if (cycle.at("time_next_bonus") > call.now()) {
        // Says when it will be, for a client whose earlier collect was paid but never reached it.
        call.reply = refusalReply("the bonus is not ready");
        call.reply["update"] = {{"bonus", cycle}};
        return;
    }

    // With "collects_before_wheel" at 3, the counts 0, 1 and 2 pay coins, and the count 3 spins
    // the wheel and goes back to 0, so each fourth collect is a wheel.
    const int collects = cycle.at("hourly_bonus_count");
    const bool isWheelsTurn = collects >= rulesOf(call).at("collects_before_wheel");
    cycle["hourly_bonus_count"] = isWheelsTurn ? 0 : collects + 1;
    // Counted from this collect and not from when the bonus fell due, so bonuses do not pile up
    // while the player is away.
    cycle["time_next_bonus"] = call.now() + rulesOf(call).at("interval_seconds").get<qint64>();
    // A wheel turn ends here, without the loyalty extra and without progress in the mission.
    if (isWheelsTurn)
        return spin(call, wheelValues(call));

    qint64 coins = scaledByLevel(call.sandbox, rulesOf(call).at("coins"), player.level);
    // The extra is worked out on the amount already scaled by level.
    coins += loyaltyExtra(call, "hourly_bonus", coins);
    payRewards(call, coinReward(coins));
    reportPrize(call, coins);
    advanceMission(call, "hourly_bonus");
}

void spinOwnedWheel(Call& call)
{
    Json& owned = ownedWheelsOf(call.player());
    if (owned.empty())
        throw Refusal("no wheel to spin");
    // Copied, because the erase removes the wheel that it belongs to. The wheel goes before the
    // spin, so it is spun once.
    const Json product = owned.front().at("products").front();
    owned.erase(0);
    // These wedges are used as they are stored, without the scaling by level that the hourly wheel
    // has.
    spin(call, product.at("items").front().at("coins"));
    // A wheel that was given as a reward may have no product id; the client then gets an empty
    // one.
    call.reply["product_id"] = product.value("product_id", Json(""));
    call.reply["start_purchase_time"] = wheelStateOf(call.player()).value("next_purchase", 0);
}

// The hash is "wheel-" and the product id, so a product "w1" answers to "wheel-w1". Any other hash
// finds nothing.
std::optional<Json> paidWheelOfHash(Call& call, const QString& hash)
{
    Json product = paidWheelProduct(call);
    return toText(product.at("hash")) == hash ? std::optional(product) : std::nullopt;
}

/// A bought wheel is the player's to spin once, now or at a later sign-in. The next can be bought a while later.
void deliverPaidWheel(Call& call, const Json&)
{
    // Set before the offer is built, since `paidWheelProduct` reads it for the purchase time.
    wheelStateOf(call.player())["next_purchase"] = call.now() + paidWheelOf(call).at("cooldown_seconds").get<qint64>();
    Json wheel = paidWheelOffer(call, "wheel_purchased");
    wheel["products"][0]["start_purchase_time"] = wheelStateOf(call.player())["next_purchase"];
    ownedWheelsOf(call.player()).push_back(wheel);
    call.reply["type"] = "wheel";
}

/// `wheel` is the content that the client shows. Its first product's first item has the wedges.
void giveWheel(Sandbox&, Player& player, const Json& wheel)
{
    // The type is overwritten in the stored wheel, so it is listed as a purchased one whichever of
    // the two reward kinds brought it.
    Json& owned = ownedWheelsOf(player).emplace_back(wheel);
    owned["type"] = "wheel_purchased";
}

void startCycle(Sandbox& sandbox, Player& player)
{
    // The first bonus is ready at once, because `collect` refuses only a time still to come.
    cycleOf(player) = {{"time_next_bonus", sandbox.now()}, {"hourly_bonus_count", 0}};
}

const LoginBlock bonus("hourly_bonus", {.newPlayer = startCycle, .reply = describeBonus});
const Action collectBonus("collect_bonus", collect);
const Action collectWheel("collect_purchased_wheel", spinOwnedWheel);
const RewardKind wonWheel("wheel", giveWheel);
const RewardKind boughtWheel("wheel_purchased", giveWheel);
const Seller paidWheel({.find = paidWheelOfHash, .deliver = deliverPaidWheel});

} // namespace
} // namespace sandbox
