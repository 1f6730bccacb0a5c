/*
 * Exercises what a player sees of the offers: price and countdown texts, the step and picture
 * popups, the pig button and the banner clicks. Most tests build a record from a table, open its
 * popup through the popup manager and let time pass before looking at the screen. Downloads are
 * stood in for by files written to the download path beforehand, and the name in the record's art
 * must match that file. Popups and backend records are shared by the whole app, so a test that
 * opens two in turn has to see the first one gone.
 */
#include "core/assets/DownloadManager.h"
#include "core/events/EconomyEvents.h"
#include "core/util/DateText.h"
#include "economy/offers/OfferPasses.h"
#include "economy/offers/OfferTexts.h"
#include "economy/offers/PigBankVO.h"
#include "economy/offers/PromotionDisplayerPopup.h"
#include "economy/offers/PromotionVO.h"
#include "economy/offers/SuperOfferPopupView.h"
#include "economy/offers/SuperOfferVo.h"
#include "economy/piggybank/PopupPigBank.h"
#include "engine/base/Files.h"
#include "engine/widgets/Controls.h"
#include "tests/support/Models.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

#include <QImage>

namespace {

using Type = ExternalContentVO::TypeEnum;

TEST(OfferTextsTest, APreviousPriceKeepsTheFormOfThePrice)
{
    // Separators keep their roles when the amount is scaled: "R$ 1.234,50" doubles to "R$
    // 2.469,00", with the dot still grouping and the comma still marking the decimals. A price
    // without decimals or grouping gains neither, so "¥500" gives "¥1000", and a text without a
    // number comes back unchanged.
    const std::pair<const char*, const char*> prices[] = {
        {"$4.99", "$9.98"},         {"4,99 €", "9,98 €"}, {"R$ 1.234,50", "R$ 2.469,00"},
        {"$1,234.50", "$2,469.00"}, {"¥500", "¥1000"},    {"free", "free"}};
    for (const auto& [price, doubled] : prices)
        EXPECT_EQ(OfferTexts::scaledPrice(price, 2), doubled) << price;
}

TEST(OfferTextsTest, TheOutlineFollowsTheLoyaltyLevelAndTheCountdownShowsEveryHour)
{
    EXPECT_EQ(OfferTexts::getLoyaltyColor(4), QColor::fromRgbF(143 / 255.f, 0, 254 / 255.f, 1 / 255.f));
    EXPECT_EQ(OfferTexts::getLoyaltyColor(0), QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(OfferTexts::getLoyaltyColor(7).alpha(), 0);
    EXPECT_EQ(OfferTexts::spacedHms(3 * 3600), "03 : 00 : 00");
    // Hours don't roll over into days and may take three digits. The 61.5 seconds become one
    // minute and one second, with the half dropped, and a negative time reads as zero.
    EXPECT_EQ(OfferTexts::spacedHms(100 * 3600 + 61.5), "100 : 01 : 01");
    EXPECT_EQ(OfferTexts::spacedHms(-5), "00 : 00 : 00");
}

/// The signed-in app, with offers made from entries of the test's own.
class OfferPopupsTest : public ModelTest {
protected:
    // Entries in `more` replace the defaults or add to them, so a test names just the keys it is
    // about.
    static Dict product(const QString& id, const Dict& more = {})
    {
        return changed({{"product_id", id},
                        {"googlePlayID", "vantry.trail_2"},
                        {"hash", "h"},
                        {"price", 2.99},
                        {"items", Array{Dict{{"type", "coins"}, {"after_discount_coins", 5000}}}}},
                       more);
    }
    // The last part of the URL is the name under which the art is looked for on disk, so tests
    // pass the same `file` to GetDownloadPath.
    static Dict entry(const QString& file, const Array& products)
    {
        const Dict art{{"lang", "all"}, {"file", Dict{{"file_id_android", "https://cdn.example/" + file}}}};
        return {{"id", "7"}, {"name", "offer"}, {"art", Array{art}}, {"products", products}};
    }
    // Gives null when the record refuses the entry. `Record` must be the class that the factory
    // creates for `type`, because the cast is used without a check.
    template <class Record> static std::shared_ptr<Record> make(Type type, const Dict& entry)
    {
        const auto record = std::dynamic_pointer_cast<Record>(ExternalContentVO::FactoryCreate(type));
        return record->Init(entry) ? record : nullptr;
    }
    static PopupManager& popups() { return *PopupManager::GetInstance(); }
};

TEST_F(OfferPopupsTest, AStepThatOpensUpWhileItsPopupIsShownCanBeBought)
{
    signIn();
    const Dict locked{{"is_locked", true}, {"is_price_locked", true}, {"is_reward_locked", true}};
    const auto rolling = make<SuperOfferVo>(
        Type::rolling_po, entry("trail", Array{product("a"), product("b", locked), product("c", locked)}));
    // The price text is filled in by hand, and the buy button later shows it as "For $2.99".
    for (const auto& step : rolling->SuperOfferDataList)
        step->PriceWithCurrencyString = "$2.99";
    // The popup is built from a template instead of through OpenPo, so this test needs no bundle
    // on disk.
    auto* popup = popups().AddPopup<SuperOfferPopupView>(Template::find("popup_super_offer"), true, "trail");
    ASSERT_TRUE(popup);
    popup->InitUI(rolling);
    waitForText("trail/step#1/buy", "Locked");
    EXPECT_EQ(text("trail/step#1/message"), "Buy the step before to unlock it");

    rolling->OnBuySuccess("a");
    // The view catches up with the record some time after the purchase. Waiting for the first
    // step's mark makes sure the texts read next are the new ones. Buying "a" opens "b" alone, and
    // "c" stays locked behind it.
    wait("trail/step#0/bought");
    EXPECT_EQ(text("trail/step#1/buy"), "For $2.99");
    EXPECT_EQ(text("trail/step#1/reward_coins"), "5,000");
    EXPECT_EQ(text("trail/step#2/buy"), "Locked");
    tap("trail/step#1/buy");
    wait("system_sheet");
}

TEST_F(OfferPopupsTest, AStepBuiltOpenBecauseTheOneBeforeWasBoughtHidesNothing)
{
    signIn();
    const Dict locked{{"is_locked", true}, {"is_price_locked", true}, {"is_reward_locked", true}};
    // The second step carries the same three lock flags as in the test above, but the purchased
    // step before it overrules them while the record is being built. Style 0 means that neither
    // price nor reward is hidden.
    const auto rolling = make<SuperOfferVo>(
        Type::rolling_po, entry("trail", Array{product("a", {{"is_purchased", true}}), product("b", locked)}));
    EXPECT_EQ(rolling->SuperOfferDataList[1]->m_SuperOfferStatus, eSuperOfferStatus::UnLock);
    EXPECT_EQ(rolling->SuperOfferDataList[1]->m_SuperOfferStyle, 0);
}

TEST_F(OfferPopupsTest, AnUnreadableBundleOrABrokenPictureIsDeletedAndShowsNothing)
{
    signIn();
    // The file is already in place when the offer opens, so the loader finds it and fails on its
    // content. Deleting it matters, as a bad file left there would be found again at the next
    // opening.
    const QString bundle = DownloadManager::GetDownloadPath("trail_android_v2");
    ASSERT_TRUE(Files::write(bundle, "not a zip"));
    SuperOfferPopupView::OpenPo(make<SuperOfferVo>(Type::rolling_po, entry("trail_android_v2", Array{product("a")})));
    step(0.5);
    EXPECT_FALSE(QFile::exists(bundle));
    EXPECT_EQ(logged("failed to load assetbundletrail_android_v2"), 1);

    const QString picture = DownloadManager::GetDownloadPath("thin.png");
    // This is a readable PNG, but just 8 pixels high. The 60 by 60 picture in the next test is
    // shown.
    ASSERT_TRUE(QImage(40, 8, QImage::Format_RGB32).save(picture, "png"));
    const auto promotion = make<PromotionVO>(Type::po, entry("thin.png", Array{product("p")}));
    // The first call succeeds because the file exists, and the picture is turned down only
    // afterwards. The same call fails below, once the file has been deleted.
    EXPECT_TRUE(PromotionDisplayerPopup::OpenPromotion(promotion));
    step(0.5);
    EXPECT_FALSE(QFile::exists(picture));
    EXPECT_FALSE(popups().HasPopup(PromotionDisplayerPopup::k_ImagePopup));
    EXPECT_FALSE(PromotionDisplayerPopup::OpenPromotion(promotion));
    // A waiting effect that was started but never ended would leave this count above zero and keep
    // the screen waiting.
    EXPECT_EQ(EffectManager::instance->WaitEffectCount, 0);
}

TEST_F(OfferPopupsTest, APromotionPastItsEndClosesAtOnceWithoutSayingThePlayerClosedIt)
{
    signIn();
    const QString picture = DownloadManager::GetDownloadPath("sale.png");
    QImage art(60, 60, QImage::Format_RGB32);
    art.fill(Qt::magenta);
    ASSERT_TRUE(art.save(picture, "png"));
    const auto closings = heard<UIPromotionClose>();
    // An `expired_time` of 1 is one second after the epoch, so the offer has long ended when it
    // opens.
    const auto ended = make<PromotionVO>(
        Type::po, changed(entry("sale.png", Array{product("p")}), {{"timer_seconds", 60}, {"expired_time", 1}}));
    ASSERT_TRUE(PromotionDisplayerPopup::OpenPromotion(ended));
    step(1);
    EXPECT_FALSE(popups().HasPopup(PromotionDisplayerPopup::k_ImagePopup));
    // UIPromotionClose stands for a close by the player. The tap at the end of this test sends it
    // once, while running out of time sends none.
    EXPECT_TRUE(closings->empty());

    // Without a timer the promotion shows no time label, and two minutes of waiting don't close
    // it.
    const auto endless = make<PromotionVO>(Type::po, entry("sale.png", Array{product("p")}));
    ASSERT_TRUE(PromotionDisplayerPopup::OpenPromotion(endless));
    wait("popup_dynamic_image_promotion/picture");
    step(0.5);
    EXPECT_FALSE(find("popup_dynamic_image_promotion/time"));
    step(120);
    EXPECT_TRUE(find("popup_dynamic_image_promotion"));
    tap("popup_dynamic_image_promotion/close");
    EXPECT_EQ(closings->count(), 1);
}

TEST_F(OfferPopupsTest, TheFirstButtonToSeeAFullPigStartsItsTimeOnOfferOnce)
{
    signIn();
    const auto pig = backend().PigBankVO();
    pig->MaxValue = 1000;
    pig->EffectiveHours = 2;
    // 1,500 coins exceed the capacity of 1,000, so the pig counts as full and the first button
    // sets its end.
    storage.setPigBankCoins(1500);
    const QByteArray button = "import Vantry\nPigButton {}";
    show(button);
    step(1.5);
    const auto end = DateText::parseUtc(pig->ExpiredTime);
    ASSERT_TRUE(end);
    // The end was set when the button first looked, up to 1.5 s ago, so a little less than the
    // 7,200 seconds of two hours is left.
    EXPECT_NEAR(Time::utcNow().secsTo(*end), 2 * 3600 - 1.5, 1);
    // The end is kept as text, so this checks that parsing and writing it again changes nothing.
    EXPECT_EQ(pig->ExpiredTime, DateText::generalUs(*end));
    // The fixture's image promotion is one of the offers of a full pig.
    EXPECT_TRUE(popups().HasPopup(PromotionDisplayerPopup::k_ImagePopup));
    // The popup of the first button has to go, or the check below couldn't tell whether the second
    // button opened one.
    popups().CloseAll();
    step(1);

    // A button made later finds the end set, and only counts down.
    show(button);
    step(1);
    EXPECT_FALSE(popups().HasPopup(PromotionDisplayerPopup::k_ImagePopup));
    EXPECT_EQ(DateText::parseUtc(pig->ExpiredTime), end);
}

TEST_F(OfferPopupsTest, ABannerOpensTheOffersOfItsFeatureAndThePigWhateverItsTime)
{
    signIn();
    using Behaviour = PopupVO::eOnClickBehaviour;
    backend().SuperOfferVo()[0]->FeatureId = "spring";
    backend().PigBankVO()->ExpiredTime = "1/1/2020 1:00:00 PM";
    // The feature matches an offer, but opening the bank is not a way to open offers, so nothing
    // is opened and the answer is false.
    EXPECT_FALSE(OfferPasses::openFeatured(Behaviour::open_bank, "spring"));
    EXPECT_TRUE(OfferPasses::openFeatured(Behaviour::open_three_po, "spring"));
    EXPECT_TRUE(OfferPasses::openFeatured(Behaviour::open_rolling_po, "spring"));
    EXPECT_TRUE(OfferPasses::openFeatured(Behaviour::open_piggy, ""));
    // Both offer behaviours answered true, yet the treasure popup is the one that is up at this
    // point.
    EXPECT_FALSE(popups().HasPopup("popup_three_promotiontriple"));
    EXPECT_TRUE(popups().HasPopup("popup_super_offertreasure"));
    // The pig's first countdown call closes an expired one.
    step(1);
    EXPECT_FALSE(popups().HasPopup(PopupPigBank::k_Name));
}

} // namespace
