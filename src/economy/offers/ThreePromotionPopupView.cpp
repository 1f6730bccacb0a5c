#include "economy/offers/ThreePromotionPopupView.h"

#include "backend/SocialImpl.h"
#include "core/events/EconomyEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/TimeUtils.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "economy/offers/OfferPopupLoader.h"
#include "economy/offers/RewardAvatar.h"
#include "economy/offers/SuperOfferPopupView.h"
#include "economy/offers/SuperOfferVo.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(ThreePoItem)
REGISTER_QML_TYPE(ThreePromotionPopupView)

void ThreePoItem::onCreate()
{
    m_BuyButton->onClick.add(this, &ThreePoItem::BuyProduct);
    Events::instance().AddListener<UIPurchaseFail>(this, [this] { m_BuyButton->setInteractable(true); });
}

void ThreePoItem::onDestroy()
{
    Events::instance().RemoveListeners(this);
}

void ThreePoItem::Init(const std::shared_ptr<SuperOfferProductVo>& product)
{
    thisData = product;
    m_BuyMsg->setText(product->IsFree
                          ? Localization::Localize("super_offer_buy_free")
                          : Localization::Localize("three_po_buy_price") + " " + product->PriceWithCurrencyString);
    const bool hidesRewards = product->m_SuperOfferStyle & LockRewardMsg;
    Scene::setActive(m_Msg, hidesRewards);
    if (hidesRewards)
        m_Msg->setText(Localization::Localize("super_offer_lock_msg"));

    for (const auto& item : product->Items)
        m_RewardTextGroup->SetRewardValue(*item);
    if (product->BaseLoyaltyPoint != 0)
        m_RewardTextGroup->SetLoyaltyValue(product->GetProductPurchaseLP(*SocialEngine::backend().LoyaltyVO()));
    if (product->PuzzlePiecesAmount != 0)
        m_RewardTextGroup->SetPuzzleValue(static_cast<float>(product->PuzzlePiecesAmount));
}

void ThreePoItem::BuyProduct()
{
    if (thisData)
        SuperOfferItem::buyProduct(thisData, m_BuyButton);
}

void ThreePromotionPopupView::OpenPo(const std::shared_ptr<::SuperOfferVo>& offer)
{
    OfferPopupLoader::open(offer->FileName(), SO_PO_BUNDLE, SO_PO_BUNDLE + offer->ID, [offer](BasicPopup* popup) {
        if (auto* shown = qobject_cast<ThreePromotionPopupView*>(popup))
            shown->InitUI(offer);
    });
}

void ThreePromotionPopupView::onCreate()
{
    m_CloseButton->onClick.add(this, [this] { ClosePopup(); });
    // The backend refreshes the times of both kinds of super offer under the rolling offer's name.
    Events::instance().AddListener<SocialPOTimerUpdatedEvent>(this, [this](const SocialPOTimerUpdatedEvent& event) {
        if (superOfferVo && event.param.get("type").text() == "rolling_po")
            startCountdown();
    });
}

void ThreePromotionPopupView::onDestroy()
{
    Events::instance().RemoveListeners(this);
}

void ThreePromotionPopupView::InitUI(const std::shared_ptr<::SuperOfferVo>& offer)
{
    superOfferVo = offer;
    startCountdown();
    fillOfferCells(SuperOfferItems, *offer);
}

void ThreePromotionPopupView::startCountdown()
{
    m_countdown.cancel();
    Scene::setActive(TimeText, superOfferVo->ExpiredTime != 0);
    if (superOfferVo->ExpiredTime == 0)
        return;
    m_countdown = callRepeating(1, 1, [this] { Countdown(); });
    Countdown();
}

void ThreePromotionPopupView::Countdown()
{
    const double left = superOfferVo->ExpiredTime - Storage::GetInstance().ServerTime;
    TimeText->setText(TimeUtils::FormatTimeToHms(left));
    if (left <= 0)
        ClosePopup();
}

void ThreePromotionPopupView::ClosePopup()
{
    m_countdown.cancel();
    BasicPopup::ClosePopup();
}

#include "moc_ThreePromotionPopupView.cpp"
