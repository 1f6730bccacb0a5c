/*
 * Shows how far coins and chips rose through a purchase and lets one button collect them. Init
 * fills the labels, then has leadBack look for the offer that sold the product, and finally adds
 * the collecting click. When an offer is found, the button carries two listeners, one that opens
 * the offer and one that collects and closes. OriginType selects the list to search and must be
 * set before Init.
 */
#include "economy/shop/PurchaseCompletedPopup.h"

#include "backend/SocialImpl.h"
#include "core/Consts.h"
#include "core/events/EconomyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "core/util/Utils.h"
#include "economy/offers/PromotionDisplayerPopup.h"
#include "economy/offers/PromotionVO.h"
#include "economy/offers/SuperOfferPopupView.h"
#include "economy/offers/SuperOfferVo.h"
#include "economy/offers/ThreePromotionPopupView.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/effects/EffectManager.h"

REGISTER_QML_TYPE(PurchaseCompletedPopup)

namespace {

/// Shows how much a balance rose, or hides the label. Answers whether it rose.
bool showGain(Label* label, const QString& icon, const Value& before, const Value& after)
{
    // A value that is not a number counts as 0. From 500 to 1500 the label shows 1000; with the
    // new balance missing, the gain would be -500 and the label is hidden.
    const double balance = after.tryDouble().value_or(0);
    const double gain = balance - before.tryDouble().value_or(0);
    const bool hasRisen = balance > 0 && gain > 0;
    Scene::setActive(label, hasRisen);
    label->setText(icon + Utils::FormatBalance(gain));
    return hasRisen;
}

using Offers = List<std::shared_ptr<SuperOfferVo>>;

/// The first offer of the list that sells the product, while it is open and leads back after a purchase.
std::shared_ptr<SuperOfferVo> sellerOf(const Offers& offers, const QString& productId)
{
    // Only the first offer with the product is considered. If that one is closed or lacks the
    // purchased trigger, the answer is null even when a later offer would qualify.
    const auto seller = offers.firstWhere([&](const auto& offer) { return offer->findProduct(productId) != nullptr; });
    const bool leadsBack =
        seller && seller->GetIsOpen() && std::ranges::any_of(seller->Triggers, [](const PopupVO::Trigger& trigger) {
            return trigger.Type == PopupVO::eTriggerType::purchased;
        });
    return leadsBack ? seller : nullptr;
}

} // namespace

// Works in two steps joined by &&: the search comes first, and backTo touches the button only when
// it succeeds. Three-part and rolling offers have lists of their own; every other origin is looked
// up among the promotions.
bool PurchaseCompletedPopup::leadBack(const QString& productId)
{
    SocialImpl& backend = SocialEngine::backend();
    // Returns true so that it can end the && chains below. An empty key leaves the button's text
    // as it is, which the promotions use.
    const auto backTo = [&](const QString& key, void (PurchaseCompletedPopup::*open)(const QString&)) {
        if (!key.isEmpty())
            Scene::findInChildren<Label>(m_BtnOk, Scene::Search::WithInactive)->setKey(key);
        // The product's id is captured by value, because the click comes long after leadBack has
        // returned. The offer itself is not kept but searched again.
        m_BtnOk->onClick.add(this, [this, open, productId] { (this->*open)(productId); });
        return true;
    };
    if (OriginType == eProductType::ThreePo)
        return sellerOf(backend.ThreePoVo(), productId) &&
               backTo("back_to_three_po", &PurchaseCompletedPopup::OpenThreePo);
    if (OriginType == eProductType::RollingPo)
        return sellerOf(backend.SuperOfferVo(), productId) &&
               backTo("back_to_super_offer", &PurchaseCompletedPopup::OpenSuperOffer);
    const auto promotion = backend.Promotions().firstWhere(
        [&](const auto& each) { return each->GetOpenProduct() && each->ProductID() == productId; });
    return promotion && promotion->GetTrigger(PopupVO::eTriggerType::purchased) &&
           backTo({}, &PurchaseCompletedPopup::OpenPromotion);
}

// Repeats the search at the time of the click, since the promotion may have closed while the popup
// was open. If so, nothing opens here, and the button's other listener still collects.
void PurchaseCompletedPopup::OpenPromotion(const QString& productId)
{
    const auto promotion = SocialEngine::backend().Promotions().firstWhere(
        [&](const auto& each) { return each->GetOpenProduct() && each->ProductID() == productId; });
    if (promotion)
        PromotionDisplayerPopup::OpenPromotion(promotion);
}

void PurchaseCompletedPopup::OpenSuperOffer(const QString& productId)
{
    // Runs through the same conditions as leadBack did, so an offer that has closed in the
    // meantime is not opened.
    if (const auto offer = sellerOf(SocialEngine::backend().SuperOfferVo(), productId))
        SuperOfferPopupView::OpenPo(offer);
}

void PurchaseCompletedPopup::OpenThreePo(const QString& productId)
{
    if (const auto offer = sellerOf(SocialEngine::backend().ThreePoVo(), productId))
        ThreePromotionPopupView::OpenPo(offer);
}

void PurchaseCompletedPopup::Init(const Dict& outcome)
{
    // Only the result for coins is kept, as it decides about the coin effect. A purchase of chips
    // alone is collected without it.
    const bool hasCoins =
        showGain(m_CoinsText, TextMeshIconConst::CoinsIcon_02, outcome.get("balance_before"), outcome.get("balance"));
    showGain(m_ChipsText, R"(<sprite="balance_chip" index=0>)", outcome.get("chips_before"), outcome.get("chips"));

    // A search that meets malformed offers is logged, and the button then only collects.
    shielded([&] { leadBack(outcome.get("product_id").text()); });
    // Added whether or not a way back was found, so collecting never depends on the search.
    m_BtnOk->onClick.add(this, [this, hasCoins] {
        if (hasCoins)
            EffectManager::getInstance()->Add("effect_popup_coins", eEffectLayer::PopupEffect);
        // Both events carry an empty table: the figures shown in this popup do not travel with
        // them.
        const Dict table;
        Events::instance().Raise(UIPurchaseCoinsCollect(table));
        Events::instance().Raise(ServerUserUpdateEvent(table));
        ClosePopup();
    });
}

#include "moc_PurchaseCompletedPopup.cpp"
