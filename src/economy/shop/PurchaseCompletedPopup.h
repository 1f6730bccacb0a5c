#pragma once

#include "engine/base/Value.h"
#include "ui/popups/BasicPopup.h"

class Button;
class Label;
enum class eProductType;

/// Shows what a purchase brought. Its button sends that to the balances.
class PurchaseCompletedPopup : public BasicPopup {
    Q_OBJECT
public:
    WIRED(Label*, m_CoinsText);
    WIRED(Label*, m_ChipsText);
    WIRED(Button*, m_BtnOk);
    eProductType OriginType = {};

    /// `outcome` is the table of `UIPurchaseComplete`.
    void Init(const Dict& outcome);
    /// The ways back to the offer that sold the product, for its button.
    void OpenPromotion(const QString& productId);
    void OpenSuperOffer(const QString& productId);
    void OpenThreePo(const QString& productId);

private:
    /// Answers whether the button now leads back to an offer.
    bool leadBack(const QString& productId);
};
