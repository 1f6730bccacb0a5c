// The offers of the login reply, and their sale. Timed ones end with the day. A rolling offer remembers the steps that
// the player bought, in `player.state("offers")["bought"]`; a three-offer sells again and again.
#include "sandbox/economy/Loyalty.h"
#include "sandbox/economy/Purchases.h"
#include "sandbox/economy/Rewards.h"
#include "sandbox/frame/Calendar.h"
#include "sandbox/http/ContentHost.h"
#include "sandbox/http/Login.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

namespace sandbox {
namespace {

Json timesOfToday(const Call& call)
{
    // "timer_seconds" is the length of a whole day, whatever the hour; the time left follows from
    // the two end times.
    const qint64 end = endOfDay(call.now());
    return {{"timer_seconds", kSecondsPerDay}, {"expired_time", end}, {"cooldown_end_time", end}};
}

bool hasBought(const Player& player, const Json& productId)
{
    // Ids are compared as JSON values, so the number 5 and the text "5" are different products.
    const Json& bought = player.state("offers").value("bought", Json::array());
    return std::ranges::find(bought, productId) != bought.end();
}

/// The pig's entry as it stands for the player: its saved coins in its first product.
Json pigOf(const Json& offer, qint64 savedCoins)
{
    // Changes a copy, so the fixture keeps its own figures. Only the first product's "pig_coins"
    // items are filled in.
    Json pig = offer;
    for (Json& item : pig["products"][0]["items"]) {
        if (item.at("type") == "pig_coins")
            item["coins"] = savedCoins;
    }
    return pig;
}

/// A picture for the promotions whose art is an image: coins in a burst of light, drawn once.
const QByteArray& promotionPicture()
{
    // Drawn on the first call and kept for as long as the program runs, so later sign-ins reuse
    // the same bytes.
    static const QByteArray png = [] {
        QImage picture(900, 760, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        QRadialGradient light(450, 380, 460);
        light.setColorAt(0, QColor(255, 226, 120));
        light.setColorAt(0.45, QColor(220, 70, 170));
        light.setColorAt(1, QColor(70, 20, 120));
        painter.setBrush(light);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(picture.rect(), 60, 60);
        const QPoint coins[] = {{300, 420}, {450, 330}, {600, 420}, {380, 520}, {520, 520}};
        // Each coin is a dark disc 10 pixels lower, then a bright one, then a smaller one for its
        // face. The coins overlap, so each must be finished before the next is begun.
        for (const QPoint& at : coins) {
            painter.setBrush(QColor(138, 63, 5));
            painter.drawEllipse(at + QPoint(0, 10), 96, 96);
            painter.setBrush(QColor(255, 203, 43));
            painter.drawEllipse(at, 96, 96);
            painter.setBrush(QColor(249, 166, 19));
            painter.drawEllipse(at, 70, 70);
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return bytes;
    }();
    return png;
}

void describeOffers(Call& call)
{
    const Player& player = call.player();
    // Each offer is taken by value, because the lines below fit it to this player and the fixture
    // is shared by all.
    for (Json offer : call.fixture("offers").at("list")) {
        if (offer.contains("art")) {
            const QString art = toText(offer["art"]);
            // In the fixture, "art" is a name. Names ending in ".png" get the drawn picture put
            // under them in the content host; for others only the address is sent.
            if (art.endsWith(".png"))
                call.sandbox.service<ContentHost>().put(art, promotionPicture());
            const QString url = call.sandbox.httpUrl() + "content/" + art;
            offer["art"] = Json::array({{{"lang", "all"}, {"file", {{"file_id_android", url}}}}});
        }
        if (offer.value("is_timed", false))
            offer.update(timesOfToday(call));
        if (offer.at("type") == "rolling_po") {
            // Marks the steps already bought, from the list that `payOffer` keeps.
            for (Json& product : offer["products"])
                product["is_purchased"] = hasBought(player, product.at("product_id"));
        }
        if (offer.at("type") == "pig_bank")
            offer = pigOf(offer, player.state("piggy_bank").value<qint64>("coins", 0));
        // Offers without products add no store ids here, but are still listed.
        for (const Json& product : offer.value("products", Json::array()))
            call.reply["external_contents"]["shop_ids"].push_back(product.at("googlePlayID"));
        call.reply["external_contents"]["list"].push_back(offer);
    }
    call.reply["pigBank"] = player.state("piggy_bank").value<qint64>("coins", 0);
}

// Both pointers are set or neither is. They point into the offers fixture, so a Sale is for use
// within the call and not for keeping.
struct Sale {
    const Json* offer = nullptr;
    const Json* product = nullptr;
};

/// The offer product that the call's hash stands for; none for a hash of no offer.
Sale saleOf(Call& call)
{
    for (const Json& offer : call.fixture("offers").at("list")) {
        if (!offer.contains("products"))
            continue;
        for (const Json& product : offer.at("products")) {
            if (toText(product.value("hash", Json())) == call.text("hash"))
                return {&offer, &product};
        }
    }
    return {};
}

/// Gives what the product holds, with the loyalty bonuses on coins and chips, and remembers a rolling step.
void payOffer(Call& call, const Sale& sale)
{
    Player& player = call.player();
    // The level's row is looked up before the sale's loyalty points are added, so a purchase that
    // lifts the player a level is itself paid at the old one.
    const Json& privileges = loyaltyPrivileges(call.sandbox, player);
    const auto withBonus = [&](const Json& amount, const char* privilege) {
        const auto base = amount.get<double>();
        // A base of 1000 with a privilege of 0.15 pays 1150. A privilege that the row lacks counts
        // as 0, which pays just the base.
        return std::llround(base + base * privileges.value(privilege, 0.0));
    };
    Json rewards = Json::array();
    for (const Json& item : sale.product->value("items", Json::array())) {
        // Coins and chips go straight into the balances because they carry a bonus. The other
        // kinds listed are gathered and granted together, and an item of any other type is passed
        // over.
        const QString type = toText(item.at("type"));
        if (type == "coins")
            player.coins += withBonus(item.at("after_discount_coins"), "purchase_bonus");
        else if (type == "chips")
            player.chips += withBonus(item.at("after_discount_chips"), "purchase_chips");
        else if (type == "free_spin" || type == "free_card")
            rewards.push_back({{"type", item.at("type")}, {"data", item.at(type.toStdString())}});
        else if (type == "double_xp")
            rewards.push_back({{"type", "double_xp"}, {"data", item.at("double_xp_duration")}});
    }
    grant(call.sandbox, player, rewards);
    // A step is noted once, however often it is sold. Other types of offer leave no mark.
    if (sale.offer->at("type") == "rolling_po" && !hasBought(player, sale.product->at("product_id")))
        player.state("offers")["bought"].push_back(sale.product->at("product_id"));
}

/// Breaks the pig: its saved coins and extras are paid, and an empty pig takes its place.
void breakPig(Call& call, const Sale& sale)
{
    Player& player = call.player();
    // Only "pig_extra_coin" items are added up. The saved coins are taken from the player's state,
    // not from the product, and no loyalty bonus is put on either: 900 saved and 100 extra pay
    // 1000.
    qint64 extra = 0;
    for (const Json& item : sale.product->value("items", Json::array())) {
        if (item.at("type") == "pig_extra_coin")
            extra += item.at("pig_extra_coin").get<qint64>();
    }
    Json& pig = player.state("piggy_bank");
    player.coins += pig.value<qint64>("coins", 0) + extra;
    pig["coins"] = 0;
}

void reportSale(Call& call, const Sale& sale)
{
    // Must come after the payment, since balances and standing are read as they are now.
    call.reply.update({{"store_id", sale.product->at("googlePlayID")},
                       {"product_id", sale.product->at("product_id")},
                       {"type", sale.offer->at("type")},
                       {"coins", call.player().coins},
                       {"chips", call.player().chips}});
    call.reply.update(loyaltyStanding(call.sandbox, call.player()));
    if (sale.offer->at("type") == "pig_bank")
        call.reply["pig_bank_obj"] = pigOf(*sale.offer, 0);
}

// Gives the first offer that fits, as a reference into the fixture, or refuses the call when none
// does.
const Json& offerWhere(Call& call, const std::function<bool(const Json&)>& isWanted)
{
    const Json& offers = call.fixture("offers").at("list");
    const auto found = std::ranges::find_if(offers, isWanted);
    if (found == offers.end())
        throw Refusal("no such offer");
    return *found;
}

void answerTimer(Call& call)
{
    // Both ids are compared as text, because the call's parameter is text whatever form the
    // fixture uses.
    const Json& offer =
        offerWhere(call, [&](const Json& each) { return toText(each.value("id", Json())) == call.text("id"); });
    call.reply.update({{"type", offer.at("type")}, {"id", offer.at("id")}});
    if (offer.value("is_timed", false))
        call.reply.update(timesOfToday(call));
}

void rewardVideo(Call& call)
{
    // The hash is checked against the first product of the first "ad" offer, so that is the one
    // video that can pay.
    const Json& video = offerWhere(call, [](const Json& each) { return each.at("type") == "ad"; }).at("products").at(0);
    Json& views = call.player().state("videos");
    // The day's allowance is renewed on the first call after it ran out, or on the very first
    // call, when "until" reads as 0. No timer is needed.
    if (views.value<qint64>("until", 0) <= call.now())
        views = {{"until", endOfDay(call.now())}, {"left", video.at("remainder_times")}};
    // With 3 views a day, the third brings "left" to 0 and the fourth is refused until the day
    // ends.
    if (toText(video.at("hash")) != call.text("hash") || views.at("left") <= 0)
        throw Refusal("no video to reward");

    views["left"] = views.at("left").get<int>() - 1;
    const qint64 coins = video.at("items").at(0).at("after_discount_coins");
    // "reward" is the amount of this video, "coins" the balance after it.
    call.reply.update({{"reward", coins}, {"coins", call.player().coins += coins}});
}

/// The piggy bank's share of a ticket, as a fraction.
double ticketShare(Sandbox& sandbox)
{
    return sandbox.fixtures().get("offers").at("piggy_bank").at("ticket_share").get<double>();
}

// Without a pig offer or its "max_coins" the capacity is 0, and `feedPiggyBank` then leaves the
// bank empty.
qint64 pigCapacity(Sandbox& sandbox)
{
    for (const Json& offer : sandbox.fixtures().get("offers").at("list")) {
        if (offer.at("type") == "pig_bank")
            return offer.at("products").at(0).value<qint64>("max_coins", 0);
    }
    return 0;
}

const LoginBlock offers("offers", {.reply = describeOffers});
const Action timer("get_po_timer", answerTimer);
const Action video("mobile_ad_reward", rewardVideo);

} // namespace

// The result says whether the hash belongs to an offer, not whether the sale went through: an
// order that is turned down also gives true.
bool sellOffer(Call& call, const Order& order)
{
    const Sale sale = saleOf(call);
    if (!sale.product)
        return false;
    // The hash alone does not settle what was paid for. The product id in the call and the store
    // id of the order must both name the same product, or a cheap payment could buy a dear one.
    if (toText(sale.product->at("product_id")) != call.text("id") ||
        toText(sale.product->at("googlePlayID")) != order.storeId) {
        turnDown(call, order, "The payment is not for this product.");
        return true;
    }
    const bool isCredited = creditOnce(call, order, [&] {
        if (sale.offer->at("type") == "pig_bank")
            breakPig(call, sale);
        else
            payOffer(call, sale);
        // Comes after the payment, which reads the privileges of the level held until now.
        // Products without base points still count as one of the month's purchases.
        addLoyaltyPurchase(call.sandbox, call.player(), sale.product->value("loyalty_base_point", 0.0));
    });
    // An order that `creditOnce` does not credit gets no sale report from here.
    if (isCredited)
        reportSale(call, sale);
    return true;
}

// Returns false for a hash of no offer. A free claim adds no loyalty points and does not count as
// a purchase, since that is done in `sellOffer` alone.
bool claimFreeOffer(Call& call)
{
    const Sale sale = saleOf(call);
    if (!sale.product)
        return false;
    // Keeps a product that has a price from being had through this call.
    if (!sale.product->value("is_free", false))
        throw Refusal("no such free product");
    // A repeated claim pays nothing, but is still answered with the report below and the present
    // balances.
    if (call.once("free:" + call.text("hash")))
        payOffer(call, sale);
    reportSale(call, sale);
    return true;
}

void feedPiggyBank(Sandbox& sandbox, Player& player, qint64 ticket)
{
    Json& pig = player.state("piggy_bank");
    // Rounded down for each ticket: at a share of 0.01, a ticket of 250 adds 2 and one of 50 adds
    // nothing. What would go over the capacity is dropped.
    const auto share = static_cast<qint64>(std::floor(static_cast<double>(ticket) * ticketShare(sandbox)));
    pig["coins"] = std::min(pigCapacity(sandbox), pig.value<qint64>("coins", 0) + share);
}

} // namespace sandbox
