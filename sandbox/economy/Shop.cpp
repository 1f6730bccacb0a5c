// The coin bank, and the verification of what is bought from it. A package whose price is 0 can be claimed once.
#include "sandbox/economy/Loyalty.h"
#include "sandbox/economy/Purchases.h"
#include "sandbox/economy/Sellers.h"
#include "sandbox/http/Login.h"

#include <QCryptographicHash>

namespace sandbox {
namespace {

// Makes both the hashes of products and the purchase token that orderOnReceipt expects, so a
// change here affects both. The space keeps "ab" with "c" apart from "a" with "bc".
QString checksum(const QString& first, const QString& second)
{
    return QCryptographicHash::hash((first + ' ' + second).toUtf8(), QCryptographicHash::Sha256).toHex();
}

/// Of the identity alone, so that a purchase outlives a change of the amounts.
QString hashOf(const Json& package)
{
    return checksum(package.at("id"), package.at("store_id"));
}

qint64 coinsIn(const Json& package)
{
    // Multiplying before dividing keeps the percentage in whole numbers, and a fraction of a coin
    // is dropped: 999 with 10 percent more is 109890 / 100, which gives 1098.
    return package.at("base_coins").get<qint64>() * (100 + package.at("percent_more").get<int>()) / 100;
}

void describeBank(Call& call)
{
    const Json& rules = call.fixture("shop");
    Json products = Json::array();
    // Other blocks list the store ids of what they sell too.
    Json& storeIds = call.reply["external_contents"]["shop_ids"];
    // Starts the list only when no block has done so yet, since a fresh array would lose the ids
    // already there.
    if (!storeIds.is_array())
        storeIds = Json::array();
    for (const Json& package : rules.at("packages")) {
        const Json coins{{"type", "coins"},
                         {"base_coins", package.at("base_coins")},
                         {"coins_discount", package.at("percent_more")},
                         {"after_discount_coins", coinsIn(package)}};
        products.push_back({{"product_id", package.at("id")},
                            {"googlePlayID", package.at("store_id")},
                            {"hash", hashOf(package)},
                            {"price", package.at("price")},
                            {"currency", "USD"},
                            {"loyalty_base_point", package.at("loyalty_points")},
                            {"items", Json::array({coins})}});
        storeIds.push_back(package.at("store_id"));
    }
    Json& contents = call.reply["external_contents"];
    contents["list"].push_back({{"type", "bank"}, {"name", rules.at("bank_name")}, {"products", products}});
}

/// The package that the call's hash stands for, or null.
const Json* packageOf(Call& call)
{
    for (const Json& package : call.fixture("shop").at("packages")) {
        // The hash isn't stored anywhere. It is worked out again for each package, just as
        // describeBank sent it.
        if (hashOf(package) == call.text("hash"))
            return &package;
    }
    return nullptr;
}

void payOut(Call& call, const Json& package)
{
    // The loyalty bonus counts on top of the package's own extra: 1000 base coins with 25 percent
    // more are 1250, and a bonus of 0.5 makes them 1875.
    const double bonus = loyaltyPrivileges(call.sandbox, call.player()).at("purchase_bonus");
    const auto coins = static_cast<double>(coinsIn(package));
    call.player().coins += std::llround(coins + coins * bonus);
}

// Reads the balances as they stand, so the payment has to come first. It gives totals and no
// "reward_items", which the client would add again.
void reportStanding(Call& call, const Json& package)
{
    call.reply.update({{"store_id", package.at("store_id")},
                       {"product_id", package.at("id")},
                       {"type", "bank"},
                       {"coins", call.player().coins},
                       {"chips", call.player().chips}});
    call.reply.update(loyaltyStanding(call.sandbox, call.player()));
}

} // namespace

Order orderOnReceipt(const Call& call)
{
    // With exceptions turned off, text that isn't JSON gives a value without any keys. All fields
    // are then empty, and an empty token equals no checksum, so the receipt is refused below.
    const Json receipt = Json::parse(call.text("receipt").toStdString(), nullptr, false);
    const auto field = [&](const char* key) { return receipt.contains(key) ? toText(receipt[key]) : QString(); };
    const Order order{field("orderId"), field("productId")};
    // The second test ties the receipt to the transaction the client names, so a valid receipt
    // can't be sent under another order's id.
    if (field("purchaseToken") != checksum(order.id, order.storeId) || order.id != call.text("transaction_id"))
        throw Refusal("the receipt is not the store's");
    return order;
}

void turnDown(Call& call, const Order& order, const QString& why)
{
    // Written into the reply instead of thrown, because a Refusal carries only a reason and no
    // store id.
    call.reply.update({{"status", "error"}, {"store_id", order.storeId}, {"msg", why}});
}

bool creditOnce(Call& call, const Order& order, const std::function<void()>& payOut)
{
    // The table is shared by all players, which is how an order credited to someone else is
    // noticed. A new order id gives null here.
    Json& creditedTo = call.sandbox.players().shared("orders")[order.id.toStdString()];
    if (creditedTo.is_null()) {
        creditedTo = call.player().id;
        payOut();
    } else if (toText(creditedTo) != call.player().id) {
        turnDown(call, order, "This purchase went to another account.");
        return false;
    }
    // Also reached when the same player repeats an order: nothing is paid, but the result is true,
    // so the caller answers as it did the first time and the client can finish.
    call.reply["transaction_id"] = order.id;
    return true;
}

namespace {

/// A product of a seller other than the bank and the offers, if the call's hash names one; false when none has it.
bool sellElsewhere(Call& call, const Order& order)
{
    // The first seller that knows the hash settles the call, and true then means answered, even if
    // the purchase was turned down.
    for (const Seller* seller : Seller::all()) {
        const std::optional<Json> product = seller->hooks.find(call, call.text("hash"));
        if (!product)
            continue;
        // The hash picks the product, but the id in the call and the store id on the receipt must
        // name it too. Otherwise a cheap payment could be used for a dearer product.
        if (toText(product->at("product_id")) != call.text("id") ||
            toText(product->at("googlePlayID")) != order.storeId)
            turnDown(call, order, "The payment is not for this product.");
        else if (creditOnce(call, order, [&] { seller->hooks.deliver(call, *product); }))
            call.reply.update({{"store_id", order.storeId},
                               {"product_id", product->at("product_id")},
                               {"coins", call.player().coins},
                               {"chips", call.player().chips}});
        return true;
    }
    return false;
}

void verifyPurchase(Call& call)
{
    const Order order = orderOnReceipt(call);
    const Json* package = packageOf(call);
    // The bank's packages come first, then offers, then the other sellers. Whichever takes the
    // hash has already written the answer.
    if (!package && (sellOffer(call, order) || sellElsewhere(call, order)))
        return;
    if (!package || toText(package->at("id")) != call.text("id") || toText(package->at("store_id")) != order.storeId)
        return turnDown(call, order, "The payment is not for this product.");

    // Coins and loyalty points are both given inside the callback, so that a repeated order adds
    // neither.
    const bool isCredited = creditOnce(call, order, [&] {
        payOut(call, *package);
        addLoyaltyPurchase(call.sandbox, call.player(), package->at("loyalty_points"));
    });
    if (isCredited)
        reportStanding(call, *package);
}

void claimFreePackage(Call& call)
{
    const Json* package = packageOf(call);
    if (!package && claimFreeOffer(call))
        return;
    // The price test keeps the hash of a paid package from being claimed here for nothing.
    if (!package || package->at("price") != 0)
        throw Refusal("no such free product");
    // A repeated claim isn't refused: it skips the payment and still gets the current standing.
    if (call.once("free:" + call.text("hash")))
        payOut(call, *package);
    reportStanding(call, *package);
}

/// Keeps the last few, for support to look at.
void logPurchase(Call& call)
{
    constexpr size_t kept = 20;
    Json& log = call.player().state("shop")["log"];
    log.push_back({{"time", call.now()}, {"status", call.text("status")}, {"store_id", call.text("store_id")}});
    // Each call adds one entry, so removing one is enough: the 21st pushes out the oldest.
    if (log.size() > kept)
        log.erase(log.begin());
}

const LoginBlock bank("shop", {.reply = describeBank});
const Action verification("mobile_user_purchase", verifyPurchase);
const Action freeClaim("save_free_purchased", claimFreePackage);
const Action purchaseLog("user_purchase_mobile_log", logPurchase);

} // namespace
} // namespace sandbox
