/*
 * Picks the offers that are due at a trigger, or that belong to a tapped feature, out of the
 * backend's lists and hands them to their popups. The trigger passes ask `IsValid` about the
 * trigger and game; all but the promotions must pass a time or open test too. `openFeatured` needs
 * no trigger and goes by behaviour and feature id. Nothing is kept between calls: the lists are
 * read anew from the backend, and the loops that open popups run over lists of their own.
 */
#include "economy/offers/OfferPasses.h"

#include "backend/SocialImpl.h"
#include "core/diagnostics/QA.h"
#include "core/root/SocialEngine.h"
#include "economy/offers/PigBankVO.h"
#include "economy/offers/PromotionDisplayerPopup.h"
#include "economy/offers/PromotionVO.h"
#include "economy/offers/SuperOfferPopupView.h"
#include "economy/offers/SuperOfferVo.h"
#include "economy/offers/ThreePromotionPopupView.h"
#include "economy/piggybank/PopupPigBank.h"
#include "economy/shop/PromotionManager.h"
#include "economy/shop/Shop.h"
#include "ui/generic/DynamicImagePopup.h"
#include "ui/popups/PopupManager.h"

namespace OfferPasses {

namespace {

// Shared by both kinds of super offer, which differ in their list and in the `open` they pass. The
// copied list holds shared pointers, so a record dropped from the backend's list meanwhile lives
// until the loop ends.
template <class Open>
void openOffers(const SocialImpl::Records<SuperOfferVo>& offers, Trigger trigger, int gameId, const QString& logPrefix,
                Open open)
{
    // The list may change while popups open.
    for (const auto& offer : List<std::shared_ptr<SuperOfferVo>>(offers)) {
        if (!offer->IsValid(trigger, gameId) || !offer->GetIsOpen())
            continue;
        QA::Log(logPrefix + offer->FileName());
        open(offer);
    }
}

} // namespace

void openThreePos(Trigger trigger, int gameId, const QString& logPrefix)
{
    openOffers(SocialEngine::backend().ThreePoVo(), trigger, gameId, logPrefix, &ThreePromotionPopupView::OpenPo);
}

void openSuperOffers(Trigger trigger, int gameId, const QString& logPrefix)
{
    openOffers(SocialEngine::backend().SuperOfferVo(), trigger, gameId, logPrefix, &SuperOfferPopupView::OpenPo);
}

List<std::shared_ptr<PromotionVO>> validPromotions(Trigger trigger, int gameId)
{
    const auto shop = SocialEngine::backend().Shop;
    if (!shop || !shop->m_PromotionsManager)
        return {};
    List<std::shared_ptr<PromotionVO>> valid = shop->m_PromotionsManager->Promotions();
    // Filters the local list, so the manager's own promotions stay as they are.
    valid.removeIf([&](const auto& promotion) { return !promotion->IsValid(trigger, gameId); });
    return valid;
}

bool openPromotions(Trigger trigger, int gameId, const QString& logPrefix)
{
    bool hasOpened = false;
    for (const auto& promotion : validPromotions(trigger, gameId)) {
        QA::Log(logPrefix + promotion->FileName());
        // The call stands left of `||` on purpose: with the operands swapped, the first success
        // would keep the later promotions from being opened.
        hasOpened = PromotionDisplayerPopup::OpenPromotion(promotion) || hasOpened;
    }
    return hasOpened;
}

void openPopups(Trigger trigger, int gameId, const QString& logPrefix)
{
    for (const auto& popup : List<std::shared_ptr<PopupVO>>(SocialEngine::backend().PopupVOs())) {
        if (!popup->IsValid(trigger, gameId) || !popup->GetOpenForTime())
            continue;
        QA::Log(logPrefix + popup->FileName());
        DynamicImagePopup::Open(popup);
    }
}

void openPiggyBank(Trigger trigger, int gameId)
{
    // The backend may hold no piggy bank, so the pointer is tested before its trigger and its end.
    const auto piggyBank = SocialEngine::backend().PigBankVO();
    if (piggyBank && piggyBank->IsValid(trigger, gameId) && !piggyBank->IsExpried())
        PopupPigBank::Open(piggyBank);
}

bool openFeatured(PopupVO::eOnClickBehaviour behaviour, const QString& featureId)
{
    using Behaviour = PopupVO::eOnClickBehaviour;
    SocialImpl& backend = SocialEngine::backend();
    const auto openFeaturedOffers = [&](const SocialImpl::Records<SuperOfferVo>& offers, auto open) {
        for (const auto& offer : List<std::shared_ptr<SuperOfferVo>>(offers)) {
            // No trigger is asked here; a tap opens each offer of the feature that is still open.
            if (offer->FeatureId == featureId && offer->GetIsOpen())
                open(offer);
        }
    };
    switch (behaviour) {
    case Behaviour::open_piggy: PopupPigBank::Open(backend.PigBankVO()); return true;
    case Behaviour::open_po: {
        const auto shop = backend.Shop;
        // True says that the behaviour belongs to offers, not that a popup opened; a missing shop
        // or an unmatched id gives true as well.
        if (!shop || !shop->m_PromotionsManager)
            return true;
        for (const auto& promotion : List<std::shared_ptr<PromotionVO>>(shop->m_PromotionsManager->Promotions())) {
            if (promotion->FeatureId == featureId)
                PromotionDisplayerPopup::OpenPromotion(promotion);
        }
        return true;
    }
    case Behaviour::open_rolling_po:
        openFeaturedOffers(backend.SuperOfferVo(), &SuperOfferPopupView::OpenPo);
        return true;
    case Behaviour::open_three_po:
        openFeaturedOffers(backend.ThreePoVo(), &ThreePromotionPopupView::OpenPo);
        return true;
    default: return false;
    }
}

} // namespace OfferPasses
