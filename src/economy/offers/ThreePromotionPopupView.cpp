/*
 * Fills the cells of a three-offer and closes its popup when the time is up. The button is
 * connected in onCreate, apart from Init, so BuyProduct first checks that a product has been set.
 * Countdown works out the time left afresh from the server time on every tick.
 */
#include "economy/offers/ThreePromotionPopupView.h"

#include "core/localization/Localization.h"
#include "core/storage/Storage.h"
#include "core/util/TimeUtils.h"
#include "economy/offers/SuperOfferVo.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(ThreePoItem)
REGISTER_QML_TYPE(ThreePromotionPopupView)

void ThreePoItem::onCreate()
{
    m_BuyButton->onClick.add(this, &ThreePoItem::BuyProduct);
    OfferCell::onCreate();
}

void ThreePoItem::Init(const std::shared_ptr<SuperOfferProductVo>& product)
{
    thisData = product;
    m_BuyMsg->setText(product->IsFree
                          ? Localization::Localize("super_offer_buy_free")
                          : Localization::Localize("three_po_buy_price") + " " + product->PriceWithCurrencyString);
    // Unlike a rolling offer's step, a three-offer's product lists its rewards whatever its message.
    showLockMessage();
    showRewardCounts();
}

void ThreePoItem::BuyProduct()
{
    if (thisData)
        buy();
}

void ThreePromotionPopupView::startCountdown()
{
    m_Countdown.cancel();
    // An ExpiredTime of 0 means no end: the clock is hidden and no timer is started.
    Scene::setActive(TimeText, superOfferVo->ExpiredTime != 0);
    if (superOfferVo->ExpiredTime == 0)
        return;
    // The first repeat comes after a second, so the direct call below fills the text until then.
    m_Countdown = callRepeating(1, 1, [this] { Countdown(); });
    Countdown();
}

void ThreePromotionPopupView::Countdown()
{
    const double left = superOfferVo->ExpiredTime - Storage::GetInstance().ServerTime;
    TimeText->setText(TimeUtils::FormatTimeToHms(left));
    if (left <= 0)
        ClosePopup();
}

#include "moc_ThreePromotionPopupView.cpp"
