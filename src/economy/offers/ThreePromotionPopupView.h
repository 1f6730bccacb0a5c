// The three-offer's popup: its products side by side, each to be bought again and again.
#pragma once

#include "economy/offers/OfferCells.h"

/// One product of a three-offer. A purchase leaves it as it is.
class ThreePoItem : public OfferCell {
    Q_OBJECT

public:
    void Init(const std::shared_ptr<SuperOfferProductVo>& product) override;
    void BuyProduct();

private:
    void onCreate() override;
};

class ThreePromotionPopupView : public OfferCellsPopup {
    Q_OBJECT

public:
    static inline const QString SO_PO_BUNDLE = "popup_three_promotion";

    WIRED(Button*, m_CloseButton);

    static void OpenPo(const std::shared_ptr<::SuperOfferVo>& offer)
    {
        openFor<ThreePromotionPopupView>(offer, SO_PO_BUNDLE);
    }

private:
    Button* closeButton() const override { return m_CloseButton; }
    /// Shows the time left by the server's clock every second, and closes the popup when none is.
    void startCountdown() override;
    void Countdown();
};
