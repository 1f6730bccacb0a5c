/*
 * Opens the popup of one promotion and runs it until it is bought, closed or out of time.
 * `OpenPromotion` chooses between the image popup and a bundle's popup and passes the promotion to
 * `ShowPromotion`, which stores it in `m_Promotion` and fills in the labels. `onStart` then sets
 * up the countdown and the loyalty extras, which `onFrame` and `onPause` keep in step with time.
 * Closing has two ways: `ClosePopup` raises the close event, while `closeQuietly` goes straight to
 * the base class for expiry and purchase.
 */
#include "economy/offers/PromotionDisplayerPopup.h"

#include "backend/SocialImpl.h"
#include "core/Consts.h"
#include "core/assets/DownloadManager.h"
#include "core/diagnostics/QA.h"
#include "core/events/EconomyEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/StringExtensions.h"
#include "core/util/TimeUtils.h"
#include "core/util/Utils.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "economy/offers/OfferPopupLoader.h"
#include "economy/offers/OfferTexts.h"
#include "economy/offers/PromotionVO.h"
#include "economy/shop/Shop.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/popups/PopupManager.h"

#include <QFile>

REGISTER_QML_TYPE(PromotionDisplayerPopup)
REGISTER_QML_TYPE(MixPromotionPopup)
REGISTER_QML_TYPE(PromotionDynamicImageDisplayerPopup)

namespace {

const QString k_ChipIcon = R"(<sprite="po_chip" index=0>)";

const LoyaltyVO& loyalty()
{
    return *SocialEngine::backend().LoyaltyVO();
}

QString floatText(float number)
{
    return Value(number).text();
}

} // namespace

bool PromotionDisplayerPopup::OpenPromotion(const std::shared_ptr<PromotionVO>& promotion)
{
    if (!promotion)
        return false;
    PopupManager& popups = *PopupManager::GetInstance();
    if (StringExtensions::IsImageExtension(promotion->FileURL())) {
        // The image popup has one name for all promotions, so a second picture is refused while
        // one waits.
        if (!QFile::exists(DownloadManager::GetDownloadPath(promotion->FileName())) || popups.HasPopup(k_ImagePopup))
            return false;
        auto* popup = popups.AddPopup<PromotionDisplayerPopup>(k_ImagePopup);
        if (popup)
            popup->ShowPromotion(promotion);
        return popup != nullptr;
    }
    const auto product = promotion->GetOpenProduct();
    // The product's id is part of the name, so promotions of different products can wait side by
    // side, while the same product is not queued twice.
    OfferPopupLoader::open(promotion->FileName(), MX_PO_BUNDLE, MX_PO_BUNDLE + (product ? product->ID : QString()),
                           [promotion](BasicPopup* popup) {
                               if (auto* shown = qobject_cast<PromotionDisplayerPopup*>(popup))
                                   shown->ShowPromotion(promotion);
                           });
    return true;
}

// The labels are optional, as a template may lack some; a missing one is passed over.
void PromotionDisplayerPopup::setText(Label* label, const QString& text)
{
    if (label)
        label->setText(text);
}

QString PromotionDisplayerPopup::previousPrice() const
{
    // With `m_Discount` at 2, a price of "$4.99" gives "$9.98" as the former price.
    return OfferTexts::scaledPrice(m_Promotion->PriceWithCurrencyString(), m_Discount);
}

void PromotionDisplayerPopup::announceOpen() const
{
    Events::instance().Raise(UIPromotionOpen(m_Promotion));
}

void PromotionDisplayerPopup::ShowPromotion(const std::shared_ptr<PromotionVO>& promotion)
{
    QA::Log(promotion->StoreID());
    // Must be set before `previousPrice` and `announceOpen`, which both read it.
    m_Promotion = promotion;
    const double amount = promotion->Amount();
    setText(m_WasAmount, Utils::FormatBalance(promotion->WasAmount()));
    // The bonus is a fraction of the amount: 1000 with a bonus of 0.1 shows as 1100.
    setText(m_RealAmount, Utils::FormatBalance(amount + loyalty().PurchaseBonus() * amount));
    setText(m_Price, promotion->PriceWithCurrencyString());
    setText(m_PreviousPrice, previousPrice());
    announceOpen();
}

// Chips have a bonus of their own; any other product, or no promotion, gets the general purchase
// bonus.
double PromotionDisplayerPopup::PurchaseIncrease() const
{
    const bool isChips = m_Promotion && m_Promotion->ProductType() == eProductType::PromotionChips;
    return isChips ? loyalty().PurchaseChipsBonus() : loyalty().PurchaseBonus();
}

void PromotionDisplayerPopup::onStart()
{
    // Works on the promotion that `ShowPromotion` stored. Without one the end is 0, so the timer
    // is hidden and the rest is left out.
    m_EndTime = m_Promotion ? m_Promotion->ExpiredTime : 0;
    // The server clock is read just once, here; afterwards `onFrame` and `onPause` count
    // `m_TimeLeft` down.
    m_TimeLeft = m_EndTime - Storage::GetInstance().ServerTime;
    if (m_Timer)
        Scene::setActive(m_Timer, m_EndTime > 0);
    if (m_EndTime > 0) {
        // An offer without an end never closes on time.
        if (m_TimeLeft < 0)
            return closeQuietly();
        setText(m_Timer, TimeUtils::FormatTimeToHms(m_TimeLeft));
    }
    if (!m_Promotion)
        return;
    if (const auto product = m_Promotion->GetOpenProduct())
        setText(m_LoyaltyPointsToGet, "+" + floatText(product->GetProductPurchaseLP(loyalty())));

    const double bonus = PurchaseIncrease();
    if (m_ExtraCoinEffect)
        Scene::setActive(m_ExtraCoinEffect, bonus > 0);
    // Without a bonus, the outline keeps the template's colour and no percentage is written.
    if (bonus <= 0)
        return;
    if (m_Outline)
        m_Outline->setColor(OfferTexts::getLoyaltyColor(loyalty().Level()));
    setText(m_PurchaseBonus, "+" + Utils::ConverToPercentageRoundToOneDecimal(bonus));
}

void PromotionDisplayerPopup::onFrame()
{
    // `hasClosed` stops the countdown after closing, so that `closeQuietly` is not called again in
    // later frames.
    if (!m_Promotion || m_EndTime <= 0 || hasClosed())
        return;
    m_Interval += Time::delta();
    if (m_Interval < 1)
        return;
    // Taking off 1 rather than resetting to 0 carries the remainder over: 1.02 leaves 0.02, so the
    // countdown doesn't drift. After a long frame, the following frames catch up one second each.
    m_Interval -= 1;
    m_TimeLeft -= 1;
    if (m_TimeLeft > 0)
        setText(m_Timer, TimeUtils::FormatTimeToHms(m_TimeLeft));
    else
        closeQuietly();
}

// Takes the time spent away off the countdown in one go, by the real clock. The label, or the
// closing when nothing is left, follows at the next full second in `onFrame`.
void PromotionDisplayerPopup::onPause(bool paused)
{
    const auto now = static_cast<float>(Time::realNow());
    if (paused) {
        pauseTime = now;
        return;
    }
    const float away = now - pauseTime;
    QA::Log("Time in seconds paused " + floatText(away));
    m_TimeLeft -= away;
}

void PromotionDisplayerPopup::OnClick()
{
    // Closed quietly, so a purchase raises the click event below but not `UIPromotionClose`.
    closeQuietly();
    const auto shop = SocialEngine::backend().Shop;
    if (shop)
        shop->Buy(m_Promotion->GetOpenProduct(), eBuyInitiator::Promotion);
    QA::Log("buying " + m_Promotion->StoreID());
    Events::instance().Raise(UIPromotionClickBuy(m_Promotion));
}

void PromotionDisplayerPopup::ClosePopup()
{
    Events::instance().Raise(UIPromotionClose(m_Promotion));
    BasicPopup::ClosePopup();
}

void MixPromotionPopup::ShowPromotion(const std::shared_ptr<PromotionVO>& promotion)
{
    m_Promotion = promotion;
    const double amount = promotion->Amount();
    if (m_RealAmount) {
        // A promotion without an amount hides the label instead of showing a zero.
        Scene::setActive(m_RealAmount, amount > 0);
        m_RealAmount->setText(TextMeshIconConst::CoinsIcon_02 +
                              Utils::FormatBalance(amount * (1 + loyalty().PurchaseBonus())));
    }
    setText(m_Price, promotion->PriceWithCurrencyString());
    setText(m_PreviousPrice, previousPrice());
    announceOpen();
}

// Shows the block with former and real amounts in place of the discount block; the two are never
// active together. The former price is worked out from the number here, not from the store's price
// text.
void PromotionDynamicImageDisplayerPopup::showAmounts(const QString& icon, double was, double real)
{
    Scene::setActive(m_Text, true);
    Scene::setActive(m_DiscountPrice, false);
    setText(m_WasAmount, icon + Utils::FormatBalance(was));
    setText(m_RealAmount, icon + Utils::FormatBalance(real));
    setText(m_Price, m_Promotion->Currency() + " " + floatText(m_Promotion->Price()));
    setText(m_PreviousPrice, m_Promotion->Currency() + " " + floatText(m_Promotion->Price() * m_Discount));
}

void PromotionDynamicImageDisplayerPopup::ShowPromotion(const std::shared_ptr<PromotionVO>& promotion)
{
    m_Promotion = promotion;
    const double amount = promotion->Amount();
    const ProductVO& product = *promotion->GetOpenProduct();
    switch (promotion->ProductType()) {
    case eProductType::PromotionCoins:
        // A former amount picks the layout that compares amounts; without one, the discount layout
        // compares prices.
        if (promotion->WasAmount() > 0) {
            showAmounts(TextMeshIconConst::CoinsIcon_02, promotion->WasAmount(),
                        amount + loyalty().PurchaseBonus() * amount);
            break;
        }
        Scene::setActive(m_DiscountPrice, true);
        Scene::setActive(m_Text, false);
        // The server sends no former price yet; until it does, none is shown.
        if (m_WasPrice) {
            // A ratio of 0 hides the label. With a ratio of 1.5, a price of "$4.00" would show
            // "$6.00" as the former one.
            Scene::setActive(m_WasPrice, promotion->WasPriceRatio != 0);
            m_WasPrice->setText(
                OfferTexts::scaledPrice(promotion->PriceWithCurrencyString(), promotion->WasPriceRatio));
        }
        setText(m_DiscountPriceCoin, Utils::FormatBalance(amount));
        setText(m_DiscountPriceRealPrice, promotion->PriceWithCurrencyString());
        break;
    case eProductType::PromotionChips: {
        // Chips take the chips bonus: 200 with a bonus of 0.05 shows as 210.
        showAmounts(k_ChipIcon, product.ChipsWasAmount, product.ChipsAmount * (1 + loyalty().PurchaseChipsBonus()));
        const QColor green(148, 235, 26);
        for (Label* label : {m_WasAmount.get(), m_RealAmount.get()}) {
            if (label)
                label->setColor(green);
        }
        // Has to follow `showAmounts`, whose price of currency and number it replaces with the
        // store's text.
        setText(m_Price, promotion->PriceWithCurrencyString());
        break;
    }
    default: break;
    }
    // Comes last because `showBackground` announces the opening, by which time the labels are
    // filled; a broken picture is thus never announced.
    LoadBackground();
}

void PromotionDynamicImageDisplayerPopup::LoadBackground()
{
    constexpr int leastHeight = 9;
    if (m_Promotion->FileURL().isEmpty())
        return;
    const QString path = DownloadManager::GetDownloadPath(m_Promotion->FileName());
    const Sprite picture = Sprite::fromFile(path);
    // A picture this small is what a broken download leaves; deleting it has it fetched again.
    if (!picture || picture.size().height() < leastHeight) {
        PopupManager::GetInstance()->RemovePopup(this);
        QFile::remove(path);
        return;
    }
    showBackground(picture);
}

// Unlike `LoadBackground`, this leaves an unreadable file in place and closes through
// `ClosePopup`, so the close event is raised.
Task PromotionDynamicImageDisplayerPopup::LoadBackgroundByWWW()
{
    co_await Wait::nextFrame();
    const Sprite picture = Sprite::fromFile(DownloadManager::GetDownloadPath(m_Promotion->FileName()));
    if (!picture) {
        ClosePopup();
        co_return;
    }
    showBackground(picture);
}

void PromotionDynamicImageDisplayerPopup::showBackground(const Sprite& picture)
{
    m_BackgroundImage->setSprite(picture);
    // The image takes the picture's own size, so the art decides how large the background is.
    m_BackgroundImage->setSize(picture.size());
    Scene::setActive(m_BackgroundImage, true);
    Scene::setActive(m_Loader, false);
    announceOpen();
}

void PromotionDynamicImageDisplayerPopup::ClosePopup()
{
    PromotionDisplayerPopup::ClosePopup();
    // Lets go of the picture once the popup has closed. Expiry and purchase call the base class
    // directly and don't pass here.
    m_BackgroundImage->setSprite({});
}

#include "moc_PromotionDisplayerPopup.cpp"
