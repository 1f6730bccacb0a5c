/*
 * Runs the cells of a super offer and the popup that holds them. InitUI gives each cell its
 * product, and a cell then shows the rewards and sends the purchase to the shop. Purchase failures
 * and refreshed offer times come back as events, whose listeners are added in onCreate and removed
 * in onDestroy.
 */
#include "economy/offers/OfferCells.h"

#include "backend/SocialImpl.h"
#include "core/events/EconomyEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "economy/offers/OfferPopupLoader.h"
#include "economy/offers/RewardAvatar.h"
#include "economy/offers/SuperOfferVo.h"
#include "economy/shop/Shop.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"

void OfferCell::onCreate()
{
    // The event is not matched to a product, so any failed purchase makes this cell's button
    // usable again.
    Events::instance().AddListener<UIPurchaseFail>(this, [this] { m_BuyButton->setInteractable(true); });
}

void OfferCell::onDestroy()
{
    Events::instance().RemoveListeners(this);
}

bool OfferCell::showLockMessage()
{
    const bool hidesRewards = thisData->m_SuperOfferStyle & LockRewardMsg;
    Scene::setActive(m_Msg, hidesRewards);
    if (hidesRewards)
        m_Msg->setText(Localization::Localize("super_offer_lock_msg"));
    return hidesRewards;
}

void OfferCell::showRewardCounts()
{
    const SuperOfferProductVo& product = *thisData;
    for (const auto& item : product.Items)
        m_RewardTextGroup->SetRewardValue(*item);
    // An amount of 0 means the product brings none, and the matching text is left untouched.
    if (product.BaseLoyaltyPoint != 0)
        m_RewardTextGroup->SetLoyaltyValue(product.GetProductPurchaseLP(*SocialEngine::backend().LoyaltyVO()));
    if (product.PuzzlePiecesAmount != 0)
        m_RewardTextGroup->SetPuzzleValue(static_cast<float>(product.PuzzlePiecesAmount));
}

void OfferCell::buy()
{
    // Raised before the shop is looked up, so listeners hear of the attempt even when there is no
    // shop.
    Events::instance().Raise(UIProductBuyProcessStarted(thisData));
    const auto shop = SocialEngine::backend().Shop;
    if (!shop)
        return;
    if (thisData->IsFree) {
        // Locked before the request so that a second tap cannot claim the free product again;
        // UIPurchaseFail unlocks it.
        m_BuyButton->setInteractable(false);
        shop->FreeBuy(thisData, eBuyInitiator::BuyCoins);
    } else {
        shop->Buy(thisData, eBuyInitiator::BuyCoins);
    }
}

void OfferCellsPopup::open(const std::shared_ptr<::SuperOfferVo>& offer, const QString& templateName,
                           std::function<void(BasicPopup*)> handOver)
{
    // The offer's ID is part of the popup's name, which tells apart two offers using one template.
    OfferPopupLoader::open(offer->FileName(), templateName, templateName + offer->ID, std::move(handOver));
}

void OfferCellsPopup::onCreate()
{
    closeButton()->onClick.add(this, [this] { ClosePopup(); });
    // The backend refreshes the times of both kinds of super offer under the rolling offer's name.
    Events::instance().AddListener<SocialPOTimerUpdatedEvent>(this, [this](const SocialPOTimerUpdatedEvent& event) {
        // An event may arrive before InitUI has set the offer, and then there is nothing to count
        // down.
        if (superOfferVo && event.param.get("type").text() == "rolling_po")
            startCountdown();
    });
}

void OfferCellsPopup::onDestroy()
{
    m_Countdown.cancel();
    Events::instance().RemoveListeners(this);
}

void OfferCellsPopup::InitUI(const std::shared_ptr<::SuperOfferVo>& offer)
{
    superOfferVo = offer;
    startCountdown();
    // Cells without a product are hidden: 3 cells and 2 products leave the third off. Products
    // beyond the last cell are not shown.
    for (int i = 0; i < SuperOfferItems.count(); ++i) {
        const bool hasProduct = offer->SuperOfferDataList.hasIndex(i);
        Scene::setActive(SuperOfferItems[i]->item(), hasProduct);
        if (hasProduct)
            SuperOfferItems[i]->Init(offer->SuperOfferDataList[i]);
    }
}

void OfferCellsPopup::ClosePopup()
{
    m_Countdown.cancel();
    BasicPopup::ClosePopup();
}

#include "moc_OfferCells.cpp"
