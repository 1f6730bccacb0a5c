// The rolling offer's popup: its steps side by side, of which the player buys one after another.
#pragma once

#include "economy/offers/OfferCells.h"

class UISuperOfferStatusUpdate;

/// One step of a rolling offer: locked, to be bought, or bought.
class SuperOfferItem : public OfferCell {
    Q_OBJECT

public:
    /// Shows the kinds of reward as pictures, in place of the reward background.
    WIRED(bool, m_ShowRewardAvatar) = false;
    WIRED_OPTIONAL(QQuickItem*, m_Bg);
    WIRED_OPTIONAL(QQuickItem*, m_BgReward);
    WIRED(QQuickItem*, m_ContentObj);
    /// The look of a bought step.
    WIRED(QQuickItem*, m_CompleteObj);
    WIRED(QQuickItem*, m_Lock);
    WIRED_OPTIONAL(RewardAvatar*, m_RewardGroup);
    WIRED_OPTIONAL(Label*, m_PreviousPriceText);
    WIRED(float, m_Discount) = 2;

    void Init(const std::shared_ptr<SuperOfferProductVo>& product) override;
    void BuySuperOffer();
    void ShowTips();

private:
    enum class Tap { Nothing, Tips, Buy };

    void onCreate() override;
    void setUpBuyButton();
    void showMessage();
    void showRewardPictures();
    void onStatusUpdate(const UISuperOfferStatusUpdate& event);

    Tap m_tap = Tap::Nothing;
};

class SuperOfferPopupView : public OfferCellsPopup {
    Q_OBJECT

public:
    static inline const QString SO_PO_BUNDLE = "popup_super_offer";

    WIRED_AS(QQuickItem*, TimeBg, timeBg);
    WIRED_AS(Button*, CloseButton, closeButton);

    static void OpenPo(const std::shared_ptr<::SuperOfferVo>& offer)
    {
        openFor<SuperOfferPopupView>(offer, SO_PO_BUNDLE);
    }

private:
    Button* closeButton() const override { return CloseButton; }
    /// Counts down from the time left when it starts, and closes the popup a second after it ends.
    void startCountdown() override;

    double duration = 0;
};
