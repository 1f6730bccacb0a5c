/*
 * Checks the rules of the offer records without their popups: which entries they accept, when they
 * are open or expired, and how a purchase or a spin moves them on. Tests build an entry with
 * `product` and `offer`, turn it into a record with `make`, and then change the server time or
 * report a purchase. OffersTest works on bare records and moves the clock by hand. TimedOfferTest
 * signs in first, because it needs the running backend and its requests.
 */
#include "core/events/EconomyEvents.h"
#include "economy/offers/LobbyPromotionModel.h"
#include "economy/offers/PigBankVO.h"
#include "economy/offers/PromotionVO.h"
#include "economy/offers/RewardAdVO.h"
#include "economy/offers/SuperOfferVo.h"
#include "economy/offers/WheelVO.h"
#include "tests/support/Models.h"

namespace {

using OffersTest = RecordTest;
using TimedOfferTest = ModelTest;
using Type = ExternalContentVO::TypeEnum;
using enum eSuperOfferStatus;

// The item list is empty by default, which makes a promotion of the plain type unless a test puts
// items in.
Dict product(const QString& id, const Dict& more = {})
{
    return changed({{"product_id", id}, {"googlePlayID", id}, {"hash", "h"}, {"items", Array()}}, more);
}

// `products` is a plain value and not an array, so that tests can also pass null or a list with a
// broken entry.
Dict offer(const Value& products, const Dict& more = {})
{
    const Dict art = table(R"({"lang": "all", "file": {"file_id_android": "https://cdn.example/offer.png"}})");
    return changed({{"id", "7"}, {"name", "offer"}, {"art", Array{art}}, {"products", products}}, more);
}

/// Null when the record refuses the entry.
template <class Record> std::shared_ptr<Record> make(Type type, const Dict& entry)
{
    const auto record = std::dynamic_pointer_cast<Record>(ExternalContentVO::FactoryCreate(type));
    return record->Init(entry) ? record : nullptr;
}

// Keeps the order of the offer's list, which is the order in which its products unlock.
List<eSuperOfferStatus> statesOf(const SuperOfferVo& rolling)
{
    List<eSuperOfferStatus> states;
    for (const auto& each : rolling.SuperOfferDataList)
        states.push_back(each->m_SuperOfferStatus);
    return states;
}

TEST_F(OffersTest, APromotionIsTypedByItsItemsAndNeedsAProduct)
{
    const Dict coins{{"type", "coins"}};
    const Dict chips{{"type", "chips"}};
    // The kinds present decide the type, not their number: two coin items still make
    // PromotionCoins, while coins and chips together get a type of their own.
    const std::pair<Array, eProductType> cases[] = {{Array{coins, chips}, eProductType::PromotionCoinsAndChips},
                                                    {Array{coins, coins}, eProductType::PromotionCoins},
                                                    {Array{chips}, eProductType::PromotionChips},
                                                    {Array(), eProductType::Promotion}};
    for (const auto& [items, type] : cases)
        EXPECT_EQ(make<PromotionVO>(Type::po, offer(Array{product("a", {{"items", items}})}))->ProductType(), type);

    // One malformed product spoils the entry. The last list holds a good one beside the 5 and is
    // refused all the same.
    for (const Value& products : {Value(), Value(Array()), Value(Array{product("a"), 5})})
        EXPECT_FALSE(make<PromotionVO>(Type::po, offer(products)));
}

TEST_F(OffersTest, AnOfferClosesTheMomentItExpires)
{
    const Dict entry = offer(Array{product("a")}, {{"timer_seconds", 60}, {"expired_time", storage.ServerTime + 1}});
    const auto promotion = make<PromotionVO>(Type::po, entry);
    const auto three = make<SuperOfferVo>(Type::three_po, entry);
    EXPECT_TRUE(promotion->GetIsOpen() && three->GetIsOpen());
    // The clock now equals the end exactly, and that already counts as expired.
    storage.ServerTime += 1;
    EXPECT_FALSE(promotion->GetIsOpen() || three->GetIsOpen());
    EXPECT_TRUE(make<PromotionVO>(Type::po, offer(Array{product("a")}))->GetIsOpen());
}

TEST_F(OffersTest, AWheelMovesOnToTheNextProductWhoseTimeHasCome)
{
    const double now = storage.ServerTime;
    // "b" may be bought from this very second, "c" from one second later. Spinning "a" therefore
    // leads to "b", and spinning "b" passes over "c" and comes round to "a" again.
    const Array later{product("b", {{"start_purchase_time", now}}), product("c", {{"start_purchase_time", now + 1}})};
    const auto wheel = make<WheelVO>(Type::wheel, offer(later, {{"product", product("a")}}));
    EXPECT_EQ(wheel->GetOpenProduct()->ID, "a");
    wheel->OnSpinSuccess("a", now + 60);
    EXPECT_EQ(wheel->GetOpenProduct()->ID, "b");
    wheel->OnSpinSuccess("b", now + 60);
    EXPECT_EQ(wheel->GetOpenProduct()->ID, "a");

    // A display end in the past leaves the wheel with no open product, whatever the start times
    // say.
    wheel->DisplayEndTime = "2020-01-01 00:00:00";
    EXPECT_FALSE(wheel->GetOpenProduct());
    EXPECT_FALSE(make<WheelVO>(Type::wheel, {{"name", "bare"}}));
}

TEST_F(OffersTest, AVideoOfferNeedsNeitherArtNorProducts)
{
    // An empty product list, which a promotion refuses, is accepted here, and the missing fields
    // fall back to a default placement and a count of 0.
    const auto video = make<RewardAdVO>(Type::ad, {{"products", Array()}});
    EXPECT_EQ(video->PlacementName, "DefaultRewardedVideo");
    EXPECT_EQ(video->CountLeft(), 0);
}

TEST_F(OffersTest, APiggyBankEndsAtItsTimeAndRefusesACapacityThatIsNoNumber)
{
    // The limits belong to the product inside the offer, not to the offer's own entry.
    const auto pig = [](const Dict& limits) {
        return make<PigBankVO>(Type::pig_bank, offer(Array{product("pig", limits)}));
    };
    EXPECT_FALSE(pig({{"max_coins", "plenty"}}));
    EXPECT_EQ(pig({{"max_coins", "1500"}})->MaxValue, 1500);

    // The clock stands at noon UTC, and an end at that moment has passed. Ends without a zone are
    // read as UTC, and an offset is honoured: 13:00 at +02:00 is 11:00 UTC, an hour ago. A pig
    // without an end doesn't expire.
    const std::pair<Value, bool> ends[] = {{nullptr, false},
                                           {"6/17/2026 12:00:00 PM", true},
                                           {"6/17/2026 1:00:00 PM", false},
                                           {"2026-06-17 12:00:01", false},
                                           {"2026-06-17T13:00:00+02:00", true}};
    for (const auto& [end, isExpired] : ends)
        EXPECT_EQ(pig({{"max_coins_end_time", end}})->IsExpried(), isExpired) << end.text().toStdString();
}

TEST_F(OffersTest, ARollingOfferUnlocksOneProductAfterAnother)
{
    const Dict locked{{"is_locked", true}, {"is_price_locked", true}};
    // Has neither a store ID nor a hash nor items, and must still be kept as the third step.
    const Dict withoutStoreKeys = changed({{"product_id", "c"}}, locked);
    const auto rolling = make<SuperOfferVo>(
        Type::rolling_po, offer(Array{product("a", {{"is_purchased", true}}), product("b", locked), withoutStoreKeys},
                                {{"triggers", Dict{{"enter_game_id", 42}, {"click_behaviour", "open_bank"}}}}));
    // "b" is locked in its entry but opens at once, since "a" before it is bought. "c" waits for
    // "b".
    EXPECT_THAT(statesOf(*rolling), testing::ElementsAre(Purchased, UnLock, Lock));
    EXPECT_TRUE(rolling->IsValid(PopupVO::eTriggerType::enter_game_id, 42));
    EXPECT_FALSE(rolling->IsValid(PopupVO::eTriggerType::enter_game_id, 43));
    EXPECT_EQ(rolling->ClickBehaviour, PopupVO::eOnClickBehaviour::open_bank);

    const auto updates = heard<UISuperOfferStatusUpdate>();
    // An unknown product changes nothing and sends no event. The two updates counted below both
    // come from "b": its own status becomes 2, and "c" after it moves to 1.
    rolling->OnBuySuccess("unknown");
    rolling->OnBuySuccess("b");
    ASSERT_EQ(updates->count(), 2);
    EXPECT_EQ(Value(updates->front().param).text(), R"({"product_id":"b","status":2})");
    EXPECT_EQ(Value(updates->back().param).text(), R"({"product_id":"c","status":1})");
    EXPECT_EQ(rolling->findProduct("c")->m_SuperOfferStyle, 0);
    EXPECT_TRUE(rolling->GetIsOpen());
    rolling->OnBuySuccess("c");
    // The offer stays open while a step is left to buy and closes with the last one.
    EXPECT_FALSE(rolling->GetIsOpen());
}

TEST_F(TimedOfferTest, ALivingOfferAsksForItsTimerOnceAtItsCoolDownOrAtOnceWhenThatHasPassed)
{
    signIn();
    const auto endingIn = [&](const QString& id, double seconds) {
        const qint64 end = Math::truncate(storage.ServerTime + seconds);
        return make<SuperOfferVo>(Type::rolling_po,
                                  offer(Array(), {{"id", id}, {"timer_seconds", 60}, {"cooldown_end_time", end}}));
    };
    // The signed-in player's other offers may ask for their timers too, so requests with foreign
    // ids are left out. The id is looked for in the form first and then in the query.
    const auto idsAsked = [&] {
        List<QString> ids;
        for (const auto& request : requests("get_po_timer")) {
            const QString id = request.form.value("id", request.query["id"]);
            if (QStringList{"past", "ahead", "dropped"}.contains(id))
                ids.push_back(id);
        }
        return ids;
    };
    const auto past = endingIn("past", -5);
    const auto ahead = endingIn("ahead", 4);
    // The result isn't kept, so the record dies at once. Its pending wait must die with it, and
    // its id must never turn up in the requests.
    endingIn("dropped", 4);

    // At 1.5 s just the cool-down that had already passed has led to a request. At 5.5 s the one
    // set for 4 s has followed.
    step(1.5);
    EXPECT_EQ(idsAsked(), List<QString>({"past"}));
    step(4);
    EXPECT_EQ(idsAsked(), List<QString>({"past", "ahead"}));
    // The sandbox knows neither, so no answer brings an end ahead, and nothing asks again.
    step(120);
    EXPECT_EQ(idsAsked().count(), 2);
}

TEST_F(TimedOfferTest, APurchaseReachesTheOfferThatHoldsTheProduct)
{
    signIn();
    const auto second = make<SuperOfferVo>(Type::rolling_po, offer(Array{product("in the second")}));
    // The new offer goes behind those the player already has, so the backend has to look past the
    // first ones to find the product.
    backend().SuperOfferVo().push_back(second);
    backend().OnSuperOfferBuySuccess("in the second");
    EXPECT_THAT(statesOf(*second), testing::ElementsAre(Purchased));
}

TEST_F(TimedOfferTest, TheBannerStripGetsTheFeaturedPopups)
{
    signIn();
    // The flag may be a number or a text: 42 counts as featured, "false" does not. Popups are
    // accepted without products.
    const auto featured = make<PopupVO>(Type::popup, offer({}, {{"triggers", Dict{{"featured", 42}}}}));
    backend().PopupVOs() = {make<PopupVO>(Type::popup, offer({}, {{"triggers", Dict{{"featured", "false"}}}})),
                            featured};
    EXPECT_THAT(LobbyPromotionModel().PopupItem(), testing::ElementsAre(featured));
}

} // namespace
