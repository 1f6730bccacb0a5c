/*
 * Runs one popup through the pages of a purchase. SetPurchaseFlow stores the balances and then
 * sets up the page asked for, and the credit pages connect the collect button to their own way of
 * collecting. Success raises the balances as events, while a pending credit is requested from the
 * backend by its id. Once started, or as soon as it shows the verifying page, the popup also
 * listens for a completed purchase and removes itself when one arrives.
 */
#include "economy/shop/PurchaseFlowPopup.h"

#include "backend/SocialImpl.h"
#include "core/diagnostics/QA.h"
#include "core/events/EconomyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "core/scene/TransformUtils.h"
#include "core/storage/Storage.h"
#include "economy/shop/PurchaseSupport.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(PurchaseFlowPopup)

Ref<PurchaseFlowPopup> PurchaseFlowPopup::Queue(const QString& instanceName)
{
    return PopupManager::GetInstance()->AddPopup<PurchaseFlowPopup>("popup_purchase_flow", false, instanceName);
}

void PurchaseFlowPopup::QueuePendingCredits(const Value& pendingList)
{
    for (const Value& entry : pendingList.tryArray().value_or(Array())) {
        const std::optional<int> id = entry.get("pending_id").tryInt();
        const std::optional<int> credit = entry.get("credit").tryInt();
        // Both numbers are required: without the id the credit could not be requested, and without
        // the credit there is no amount to show.
        if (!id || !credit)
            continue;
        // The balance after is worked out from the stored coins: with 1000 stored and a credit of
        // 200, the page shows 1000, 1200 and a credit of 200.
        const double coins = Storage::GetInstance().Coins();
        Queue("collect_secret_bank_item")->SetSecrectBankPurchase(coins, coins + *credit, *id);
    }
}

void PurchaseFlowPopup::SetPurchaseFlow(ePurchaseStatus page, double purchaseBonus, double balanceBefore,
                                        double balanceAfter, int errorCount, bool inChips)
{
    // Stored before the switch, because the page methods take their amounts from these members.
    m_PurchaseBonus = purchaseBonus;
    m_BalanceBefore = balanceBefore;
    m_BalanceAfter = balanceAfter;
    isChip = inChips;
    switch (page) {
    case ePurchaseStatus::Verifying: return setPopupVerifyingState();
    case ePurchaseStatus::Success: return setupSuccessDialog();
    case ePurchaseStatus::Error: return setPopupErrorState(errorCount);
    case ePurchaseStatus::SecretBank: return SetupCollectSecretBankPurchase();
    }
}

void PurchaseFlowPopup::SetSecrectBankPurchase(double balanceBefore, double balanceAfter, int pendingId)
{
    // The collect click reads this member when it happens, so it has to hold the id of the credit
    // on display.
    m_SecretBankPendingID = pendingId;
    SetPurchaseFlow(ePurchaseStatus::SecretBank, 0, balanceBefore, balanceAfter);
}

void PurchaseFlowPopup::leaveOnPurchase()
{
    // Both onStart and the verifying page come through here. Removing first keeps a single
    // registration, but it also drops any other listener this popup might have.
    Events::instance().RemoveListeners(this);
    Events::instance().AddListener<UIPurchaseComplete>(this, &PurchaseFlowPopup::onPurchaseComplete);
}

void PurchaseFlowPopup::onPurchaseComplete()
{
    // Unregistered before the removal, so that no later purchase reaches a popup that is on its
    // way out.
    Events::instance().RemoveListeners(this);
    PopupManager::GetInstance()->RemovePopup(this);
}

void PurchaseFlowPopup::setPopupVerifyingState()
{
    // The page offers neither closing nor support, so it stays until an event or another popup's
    // handling takes it away.
    Scene::setActive(m_CloseButton, false);
    Scene::setActive(m_SupportButton, false);
    m_Content->setKey("purchase_complete_verifying_text");
    // The verdict may come while this page still waits behind another popup.
    leaveOnPurchase();
}

void PurchaseFlowPopup::setPopupErrorState(int errorCount)
{
    // Support appears from 5 on: a count of 5 shows its button and text, while 0 or 4 leaves the
    // plain verifying text. The popup can be closed in both cases.
    const bool needsSupport = errorCount > 4;
    Scene::setActive(m_CloseButton, true);
    Scene::setActive(m_SupportButton, needsSupport);
    m_Content->setKey(needsSupport ? "purchase_contact_support_text" : "purchase_verifying_text");
}

void PurchaseFlowPopup::onRetryClicked()
{
    // Closes this page before the retry is announced, so that it does not stand in the way of the
    // page that follows.
    ClosePopup();
    Events::instance().Raise(UIPurchaseRetry());
}

void PurchaseFlowPopup::onSupportClicked()
{
    PurchaseSupport::contact();
    ClosePopup();
}

void PurchaseFlowPopup::showCredit()
{
    Scene::setActive(m_Wait, false);
    Scene::setActive(m_Success, true);
    // The credit is the difference of the two balances: 1000 before and 1200 after give 200. Both
    // must have been stored by SetPurchaseFlow.
    currentAmount = m_BalanceAfter - m_BalanceBefore;
    QA::LogFormat("total credit: {0}", {currentAmount});
    QA::LogFormat("current credit: {0}", {currentAmount});
    m_Credit->setText(Utils::FormatBalance(currentAmount));
    m_TextBalanceBefore->setText(Utils::FormatBalance(m_BalanceBefore));
    m_TextBalanceAfter->setText(Utils::FormatBalance(m_BalanceAfter));
}

void PurchaseFlowPopup::showLoyaltyEffect()
{
    Transform(TransformUtils::InstantiateUIElement(m_EffectExtraLoyaltyBonus, m_EffectPosition)).setScale(0.75f);
}

void PurchaseFlowPopup::SetupCollectSecretBankPurchase()
{
    showCredit();
    showLoyaltyEffect();
    m_Collect->onClick.add(this, [this] {
        // Unlike collectCredit, this raises no balance events. The click only asks the backend for
        // the item, whose id is sent as text.
        SocialEngine::backend().CallCollectSecretBankItem(QString::number(m_SecretBankPendingID));
        EffectManager::getInstance()->AddEffect(EffectNameConstants::m_EffectWait);
        ClosePopup();
    });
}

void PurchaseFlowPopup::setupSuccessDialog()
{
    showCredit();
    // Without a rise there is nothing to collect: 1000 before and after removes the popup. This
    // returns before the effect is made and the button is connected.
    if (m_BalanceAfter <= 0 || m_BalanceAfter <= m_BalanceBefore)
        return PopupManager::GetInstance()->RemovePopup(this);
    showLoyaltyEffect();
    m_Collect->onClick.add(this, &PurchaseFlowPopup::collectCredit);
}

void PurchaseFlowPopup::collectCredit()
{
    // exchange returns the old value: false on the first click, which goes on, and true on later
    // ones, which stop. Without it, a second click before the popup is gone would raise the
    // balances twice.
    if (std::exchange(collectClicked, true))
        return;
    EffectManager::getInstance()->Add(isChip ? "effect_popup_chips" : "effect_popup_coins", eEffectLayer::PopupEffect);
    // The same table goes to both events, so their listeners see the same balances before and
    // after.
    const Dict balances{{"balance", m_BalanceAfter}, {"balance_before", m_BalanceBefore}};
    Events::instance().Raise(UIPurchaseCoinsCollect(balances));
    Events::instance().Raise(ServerUserUpdateEvent(balances));
    ClosePopup();
}

#include "moc_PurchaseFlowPopup.cpp"
