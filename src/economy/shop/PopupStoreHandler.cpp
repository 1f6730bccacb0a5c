/*
 * Listens for purchase events and turns each into a popup. A verification or an error queues a
 * page of PurchaseFlowPopup, a refusal opens a text dialog, and a completed purchase shows the
 * gain, the broken pig or a prize wheel. Most handlers first call clearTheWay, which spares popups
 * by instance name, so the names given here decide what survives the next event. The error counter
 * is shared by the handlers and starts again at each verdict.
 */
#include "economy/shop/PopupStoreHandler.h"

#include "backend/SocialImpl.h"
#include "backend/contents/ProductVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/EconomyEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "economy/piggybank/PopupPigBank.h"
#include "economy/shop/PurchaseCompletedPopup.h"
#include "economy/shop/PurchaseFlowPopup.h"
#include "economy/shop/PurchaseSupport.h"
#include "economy/wheels/WheelController.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(PopupStoreHandler)

namespace {

using Page = PurchaseFlowPopup::ePurchaseStatus;

// These names are given to the popups when they are made and looked up again by clearTheWay and
// onPurchaseFail. A popup made without its name would be swept away by the next purchase.
const QString k_Completed = "Complete_verify_dialog-PopupStoreHandler";
const QString k_Refused = "Fail_purchase_dialog-PopupStoreHandler";

/// Purchases that are recovered at start come unasked and one after another. They must not dismiss what bars the
/// player from the game, nor the news of the one before.
void clearTheWay()
{
    // The verifying and error pages are left out of this list on purpose: closing them here is how
    // an outdated page disappears when the next turn arrives.
    PopupManager::GetInstance()->CloseAllBut(
        {"popup_age", "popup_duplicate", k_Completed, k_Refused, PurchaseSupport::k_FormName});
}

void removeSpinner()
{
    EffectManager::getInstance()->removeByName(EffectNameConstants::m_EffectWait);
}

void showErrorPage(int errorCount)
{
    clearTheWay();
    PurchaseFlowPopup::Queue("Verify_error-PopupStoreHandler")->SetPurchaseFlow(Page::Error, 0, 0, 0, errorCount);
}

void showGain(const UIPurchaseComplete& event)
{
    const Dict& outcome = event.param;
    // One changed balance is enough for the popup. With coins 1000 before and after and chips 5
    // before and after, there is nothing to show.
    if (outcome.get("balance") == outcome.get("balance_before") && outcome.get("chips") == outcome.get("chips_before"))
        return;
    const Ref<PurchaseCompletedPopup> popup =
        PopupManager::GetInstance()->AddPopup<PurchaseCompletedPopup>("popup_purchase_completed", false, k_Completed);
    // Has to be set before Init, which picks the list of offers to search by this value.
    popup->OriginType = event.productType;
    popup->Init(outcome);
}

/// The pig that was bought breaks in its popup, which then shows the one that takes its place.
void showBrokenPig(const Dict& outcome, const std::shared_ptr<ProductVO>& product)
{
    auto* popup = PopupManager::GetInstance()->AddPopup<PopupPigBank>(PopupPigBank::k_Name);
    if (!popup)
        return;
    const Value before = outcome.get("loyaltyBefore");
    // The shop's record, which takes the purchase's loyalty values only after this event.
    const LoyaltyVO* loyalty = before.holds<LoyaltyVO*>() ? before.as<LoyaltyVO*>() : nullptr;
    // Without a loyalty record the three loyalty values are passed as 0, and so are the pig's
    // coins when they are not a number.
    popup->InitPurchasedPigBank(
        SocialEngine::backend().PigBankVO(), product, outcome.get("pigCoins").tryDouble().value_or(0),
        loyalty ? loyalty->ThisMonthPurchaseCount() : 0, loyalty ? loyalty->MaxPurchaseLoyaltyPoints() : 0,
        loyalty ? loyalty->PurchaseLoyaltyPointsFactor() : 0);
}

void openPaidWheel(const std::shared_ptr<ProductVO>& product)
{
    // Loading may end after the caller has returned. The lambda holds its own shared pointer,
    // which keeps the product alive until then.
    const auto onLoad = [product](BasicPopup* wheel) {
        if (!wheel)
            return;
        // Inactive items are searched too, so a controller that is still hidden right after
        // loading is found.
        if (auto* controller =
                Scene::findInChildren<HourlyBonus::WheelController>(wheel->item(), Scene::Search::WithInactive))
            controller->InitPaidWheel(product);
        removeSpinner();
    };
    PopupManager::GetInstance()->AddPopupAssetBundle("popup_prize_paid_wheel", onLoad, false);
}

} // namespace

void PopupStoreHandler::onCreate()
{
    Events& events = Events::instance();
    // Handlers without a parameter need the event type spelled out. For the others it follows from
    // the handler's parameter.
    events.AddListener<UIPurchaseVerification>(this, &PopupStoreHandler::onPurchaseVerification);
    events.AddListener<UIPurchaseError>(this, &PopupStoreHandler::onPurchaseError);
    events.AddListener(this, &PopupStoreHandler::onPurchaseFail);
    events.AddListener(this, &PopupStoreHandler::onPurchaseComplete);
    events.AddListener(this, &PopupStoreHandler::OnSecretBankPurchaseComplete);
    // A count of 0 gives the error page without the support button, since here no failure has been
    // reported.
    events.AddListener<UIProcessingPurchaseButtonClicked>(this, [] { showErrorPage(0); });
}

void PopupStoreHandler::onRetry()
{
    // The old pages go first, so that a page queued in answer to the retry is not closed by this
    // call.
    clearTheWay();
    Events::instance().Raise(UIPurchaseRetry());
}

void PopupStoreHandler::onPurchaseVerification()
{
    // The shop takes down its own spinner: a verification of a purchase recovered at start has none.
    clearTheWay();
    PurchaseFlowPopup::Queue("Verifying_purchase_dialog-PopupStoreHandler")->SetPurchaseFlow(Page::Verifying);
}

void PopupStoreHandler::onPurchaseError()
{
    // The player has paid, so support is offered from the first failure on.
    constexpr int enoughForSupport = 5;
    showErrorPage(enoughForSupport);
    // The counter only feeds the log: a third failure in a row logs 3, while the page is still
    // given the fixed 5.
    QA::LogFormat("set to background retry: {0}", {++m_ErrorCount});
}

void PopupStoreHandler::onPurchaseFail(const UIPurchaseFail& event)
{
    m_ErrorCount = 0;
    // Also after a second refusal, whose verifying page nothing else would take away.
    clearTheWay();
    // The dialog of an earlier refusal survives clearTheWay, so it is found here. Then no second
    // dialog is stacked on it and support is not contacted again.
    if (PopupManager::GetInstance()->HasPopup(k_Refused))
        return;
    const QString text = Localization::Localize("purchase_fail_text") + event.param.get("msg").text();
    const Ref<BasicPopup> dialog = ComPopupUtils::AddTextDialoguePopup("purchase_fail_title", text, "OK", false, false);
    // The helper takes no instance name, so it is set afterwards. Both the check above and
    // clearTheWay depend on it.
    dialog->setName(k_Refused);
    PurchaseSupport::contact();
}

void PopupStoreHandler::onPurchaseComplete(const UIPurchaseComplete& event)
{
    m_ErrorCount = 0;
    QA::LogFormat("Purchase balance before: {0}", {event.param.get("balance_before")});
    QA::LogFormat("Purchase balance after: {0}", {event.param.get("balance")});

    using Product = std::shared_ptr<ProductVO>;
    const Value bought = event.param.get("current_buy");
    // Checked for its type first, as the entry may be missing or hold something else. A null
    // product still reaches showGain, which needs only the balances.
    const Product product = bought.holds<Product>() ? bought.as<Product>() : nullptr;
    if (!product || !event.param.contains("pigCoins"))
        showGain(event);
    else if (product->item<ProductVO::ItemPigCoins>())
        showBrokenPig(event.param, product);
    // Independent of the branches above: a product with a wheel can show its gain and open the
    // wheel as well.
    if (product && product->GetItemWheel())
        openPaidWheel(product);
}

void PopupStoreHandler::OnSecretBankPurchaseComplete(const UISecretBankPurchaseComplete& event)
{
    PurchaseFlowPopup::QueuePendingCredits(event.param.get("purchase_pending"));
}

#include "moc_PopupStoreHandler.cpp"
