// The three-offer's popup: its products side by side, each to be bought again and again.
#pragma once

#include "ui/popups/BasicPopup.h"

class Button;
class Label;
class RewardAvatar;
class SocialPOTimerUpdatedEvent;
class SuperOfferProductVo;
class SuperOfferVo;

/// One product of a three-offer. A purchase leaves it as it is.
class ThreePoItem : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_Msg);
    WIRED(Label*, m_BuyMsg);
    WIRED(Button*, m_BuyButton);
    WIRED(RewardAvatar*, m_RewardTextGroup);

    void Init(const std::shared_ptr<SuperOfferProductVo>& product);
    void BuyProduct();

    const std::shared_ptr<SuperOfferProductVo>& product() const { return thisData; }

private:
    void onCreate() override;
    void onDestroy() override;

    std::shared_ptr<SuperOfferProductVo> thisData;
};

class ThreePromotionPopupView : public BasicPopup {
    Q_OBJECT

public:
    static inline const QString SO_PO_BUNDLE = "popup_three_promotion";

    WIRED_AS(Label*, TimeText, timeText);
    WIRED(Button*, m_CloseButton);
    WIRED_AS(List<ThreePoItem*>, SuperOfferItems, superOfferItems);

    /// Queues it out of the offer's bundle; once while it waits.
    static void OpenPo(const std::shared_ptr<::SuperOfferVo>& offer);

    void InitUI(const std::shared_ptr<::SuperOfferVo>& offer);
    void InitUI() { InitUI(superOfferVo); }
    void ClosePopup() override;

    const std::shared_ptr<::SuperOfferVo>& SuperOfferVo() const { return superOfferVo; }

private:
    void onCreate() override;
    void onDestroy() override;
    void startCountdown();
    void Countdown();

    std::shared_ptr<::SuperOfferVo> superOfferVo;
    Timer m_countdown;
};
