#pragma once

#include "engine/base/Value.h"
#include "ui/popups/BasicPopup.h"

class Button;
class Label;

/// Shows where a purchase stands: being verified, credited, stuck, or held by the backend for the player to collect.
class PurchaseFlowPopup : public BasicPopup {
    Q_OBJECT
public:
    enum class ePurchaseStatus { Verifying, Success, Error, SecretBank };

    WIRED(QQuickItem*, m_Wait);
    WIRED(QQuickItem*, m_Success);
    WIRED(Label*, m_Content);
    WIRED(Label*, m_Credit);
    WIRED(Label*, m_TextBalanceBefore);
    WIRED(Label*, m_TextBalanceAfter);
    WIRED(Button*, m_Collect);
    WIRED(QQuickItem*, m_SupportButton);
    WIRED(QQuickItem*, m_CloseButton);
    WIRED(Template, m_EffectExtraLoyaltyBonus);
    WIRED(QQuickItem*, m_EffectPosition);

    /// Queues the popup under that name. A tap beside it does not close it.
    static Ref<PurchaseFlowPopup> Queue(const QString& instanceName);
    /// Queues a page for each {"pending_id", "credit"} of a "purchase_pending" list. Anything else is passed over.
    static void QueuePendingCredits(const Value& pendingList);

    void SetPurchaseFlow(ePurchaseStatus page, double purchaseBonus = 0, double balanceBefore = 0,
                         double balanceAfter = 0, int errorCount = 0, bool inChips = false);
    void SetSecrectBankPurchase(double balanceBefore, double balanceAfter, int pendingId);
    void onPurchaseError() { SetPurchaseFlow(ePurchaseStatus::Error); }

    Q_INVOKABLE void onRetryClicked();
    Q_INVOKABLE void onSupportClicked();

private:
    void onStart() override { leaveOnPurchase(); }
    void leaveOnPurchase();
    void onPurchaseComplete();
    void setPopupVerifyingState();
    void setPopupErrorState(int errorCount);
    void setupSuccessDialog();
    void SetupCollectSecretBankPurchase();
    void showCredit();
    void showLoyaltyEffect();
    void collectCredit();

    double currentAmount = 0;
    bool collectClicked = false;
    double m_BalanceBefore = 0;
    double m_BalanceAfter = 0;
    double m_PurchaseBonus = 0;
    bool isChip = false;
    int m_SecretBankPendingID = 0;
};
