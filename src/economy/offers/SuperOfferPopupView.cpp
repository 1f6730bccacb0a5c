/*
 * Draws the steps of a rolling offer and runs its popup's countdown. Init stores the product and
 * sets up the lock, the button and the content; later status events with the same product id redo
 * only the parts that change. The click handler is added once, and m_tap, which setUpBuyButton
 * sets, decides what a tap does.
 */
#include "economy/offers/SuperOfferPopupView.h"

#include "core/events/EconomyEvents.h"
#include "core/localization/Localization.h"
#include "core/util/TimeUtils.h"
#include "economy/offers/OfferTexts.h"
#include "economy/offers/RewardAvatar.h"
#include "economy/offers/SuperOfferVo.h"
#include "engine/Engine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(SuperOfferItem)
REGISTER_QML_TYPE(SuperOfferPopupView)

void SuperOfferItem::onCreate()
{
    m_BuyButton->onClick.add(this, [this] {
        if (m_tap == Tap::Buy)
            BuySuperOffer();
        else if (m_tap == Tap::Tips)
            ShowTips();
    });
    OfferCell::onCreate();
    Events::instance().AddListener(this, &SuperOfferItem::onStatusUpdate);
}

void SuperOfferItem::Init(const std::shared_ptr<SuperOfferProductVo>& product)
{
    thisData = product;
    Scene::setActive(m_Lock, product->GetIsLock());
    setUpBuyButton();
    const bool isBought = product->GetIsPurchased();
    Scene::setActive(m_CompleteObj, isBought);
    Scene::setActive(m_ContentObj, !isBought);
    // The content is hidden for a bought step, so its message and pictures need no update.
    if (isBought)
        return;
    showMessage();
    showRewardPictures();
}

void SuperOfferItem::setUpBuyButton()
{
    const SuperOfferProductVo& product = *thisData;
    m_BuyButton->setInteractable(true);
    // The style bit is tested before the price and the status. A locked step without this bit
    // therefore shows its price, but its tap does nothing because the status is not UnLock.
    if (product.m_SuperOfferStyle & BuyBtnLock) {
        m_BuyMsg->setText(Localization::Localize("super_offer_locked"));
        m_tap = Tap::Tips;
        return;
    }
    if (product.IsFree) {
        m_BuyMsg->setText(Localization::Localize("super_offer_buy_free"));
    } else {
        m_BuyMsg->setText(Localization::Localize("super_offer_buy_price") + " " + product.PriceWithCurrencyString);
        if (m_PreviousPriceText)
            m_PreviousPriceText->setText(OfferTexts::scaledPrice(product.PriceWithCurrencyString, m_Discount));
    }
    m_tap = product.m_SuperOfferStatus == eSuperOfferStatus::UnLock ? Tap::Buy : Tap::Nothing;
}

void SuperOfferItem::showMessage()
{
    // The reward counts are written only when showLockMessage answers false, so the two never both
    // run for one step.
    if (!showLockMessage())
        showRewardCounts();
}

void SuperOfferItem::showRewardPictures()
{
    const SuperOfferProductVo& product = *thisData;
    if (m_BgReward)
        Scene::setActive(m_BgReward, !(product.m_SuperOfferStyle & LockRewardAvatar));
    if (!m_ShowRewardAvatar || !m_RewardGroup)
        return;
    // This has to follow the line that may show the background, since the pictures take precedence
    // over it.
    if (m_BgReward)
        Scene::setActive(m_BgReward, false);
    m_RewardGroup->setActive(true);
    for (const auto& item : product.Items)
        m_RewardGroup->SetRewardAvatar(item->Type);
}

void SuperOfferItem::onStatusUpdate(const UISuperOfferStatusUpdate& event)
{
    if (!thisData || event.param.get("product_id").text() != thisData->ID)
        return;
    // A missing or unreadable status becomes -1, which matches neither branch below, so such an
    // event changes nothing.
    const auto status = static_cast<eSuperOfferStatus>(event.param.get("status").tryInt().value_or(-1));
    if (status == eSuperOfferStatus::UnLock) {
        Scene::setActive(m_Lock, false);
        // The button was set up for the lock; a step that may now be bought needs its price and its tap.
        setUpBuyButton();
        showMessage();
        showRewardPictures();
    } else if (status == eSuperOfferStatus::Purchased) {
        Scene::setActive(m_CompleteObj, true);
        Scene::setActive(m_ContentObj, false);
    }
}

void SuperOfferItem::BuySuperOffer()
{
    buy();
}

void SuperOfferItem::ShowTips()
{
    Log::message("OnClick SuperOfferItem  " + name());
}

void SuperOfferPopupView::startCountdown()
{
    // Cancelled before the expiry is looked at, so that a restart for an offer without an end
    // leaves no old tick running.
    m_Countdown.cancel();
    if (superOfferVo->ExpiredTime == 0) {
        Scene::setActive(TimeBg, false);
        return;
    }
    Scene::setActive(TimeBg, true);
    duration = superOfferVo->GetExpiredTime();
    const double startedAt = Time::now();
    const auto tick = [this, startedAt] {
        const double elapsed = std::floor(Time::now() - startedAt);
        // With 10 seconds left at the start, the text reaches zero at an elapsed 10 and the popup
        // closes at 11.
        if (elapsed >= duration + 1) {
            m_Countdown.pause();
            return ClosePopup();
        }
        TimeText->setText(TimeUtils::FormatTimeToHms(duration - elapsed));
    };
    m_Countdown = callRepeating(0, 1, tick);
    // Draws the time at once. It runs after m_Countdown is assigned because a tick for an offer
    // already over pauses that timer.
    tick();
}

#include "moc_SuperOfferPopupView.cpp"
