// The rolling offer's popup: its steps side by side, of which the player buys one after another.
#pragma once

#include "ui/popups/BasicPopup.h"

class Button;
class Label;
class RewardAvatar;
class SocialPOTimerUpdatedEvent;
class SuperOfferProductVo;
class SuperOfferVo;
class UISuperOfferStatusUpdate;

/// One step of a rolling offer: locked, to be bought, or bought.
class SuperOfferItem : public Behaviour {
    Q_OBJECT

public:
    /// Shows the kinds of reward as pictures, in place of the reward background.
    WIRED(bool, m_ShowRewardAvatar) = false;
    WIRED_OPTIONAL(QQuickItem*, m_Bg);
    WIRED_OPTIONAL(QQuickItem*, m_BgReward);
    WIRED(QQuickItem*, m_ContentObj);
    /// The look of a bought step.
    WIRED(QQuickItem*, m_CompleteObj);
    WIRED(Label*, m_Msg);
    WIRED(QQuickItem*, m_Lock);
    WIRED_OPTIONAL(RewardAvatar*, m_RewardGroup);
    WIRED(RewardAvatar*, m_RewardTextGroup);
    WIRED(Button*, m_BuyButton);
    WIRED(Label*, m_BuyMsg);
    WIRED_OPTIONAL(Label*, m_PreviousPriceText);
    WIRED(float, m_Discount) = 2;

    void Init(const std::shared_ptr<SuperOfferProductVo>& product);
    void BuySuperOffer();
    void ShowTips();
    /// How the cells of both kinds of offer buy: a free product is claimed from the backend, with its button made
    /// inactive meanwhile, and any other goes to the store.
    static void buyProduct(const std::shared_ptr<SuperOfferProductVo>& product, Button* button);

    const std::shared_ptr<SuperOfferProductVo>& product() const { return thisData; }

private:
    enum class Tap { Nothing, Tips, Buy };

    void onCreate() override;
    void onDestroy() override;
    void setUpBuyButton();
    void showMessage();
    void showRewardPictures();
    void onStatusUpdate(const UISuperOfferStatusUpdate& event);

    std::shared_ptr<SuperOfferProductVo> thisData;
    Tap m_tap = Tap::Nothing;
};

/// Gives each cell of a super offer's popup the product of its place, and hides the cells that have none.
template <class Cells, class Offer> void fillOfferCells(const Cells& cells, const Offer& offer)
{
    for (int i = 0; i < cells.count(); ++i) {
        const bool hasProduct = offer.SuperOfferDataList.hasIndex(i);
        Scene::setActive(cells[i]->item(), hasProduct);
        if (hasProduct)
            cells[i]->Init(offer.SuperOfferDataList[i]);
    }
}

class SuperOfferPopupView : public BasicPopup {
    Q_OBJECT

public:
    static inline const QString SO_PO_BUNDLE = "popup_super_offer";

    WIRED_AS(QQuickItem*, TimeBg, timeBg);
    WIRED_AS(Label*, TimeText, timeText);
    WIRED_AS(Button*, CloseButton, closeButton);
    WIRED_AS(List<SuperOfferItem*>, SuperOfferItems, superOfferItems);

    /// Queues it out of the offer's bundle; once while it waits.
    static void OpenPo(const std::shared_ptr<::SuperOfferVo>& offer);

    void InitUI(const std::shared_ptr<::SuperOfferVo>& offer);
    void InitUI() { InitUI(superOfferVo); }
    void ClosePopup() override;

    const std::shared_ptr<::SuperOfferVo>& SuperOfferVo() const { return superOfferVo; }

private:
    void onCreate() override;
    void onDestroy() override;
    void InitTime();
    void onTimerUpdated(const SocialPOTimerUpdatedEvent& event);

    std::shared_ptr<::SuperOfferVo> superOfferVo;
    double duration = 0;
    Timer timer;
};
