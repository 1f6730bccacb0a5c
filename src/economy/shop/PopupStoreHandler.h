#pragma once

#include "engine/scene/Behaviour.h"

class UIPurchaseComplete;
class UIPurchaseFail;
class UISecretBankPurchaseComplete;

/// Answers each turn that a purchase takes with its popup, whatever view is shown.
class PopupStoreHandler : public Behaviour {
    Q_OBJECT
public:
    Q_INVOKABLE void onRetry();

private:
    void onCreate() override;
    void onPurchaseVerification();
    void onPurchaseError();
    void onPurchaseFail(const UIPurchaseFail& event);
    void onPurchaseComplete(const UIPurchaseComplete& event);
    void OnSecretBankPurchaseComplete(const UISecretBankPurchaseComplete& event);

    /// Verifications that did not get through since the last verdict.
    int m_ErrorCount = 0;
};
