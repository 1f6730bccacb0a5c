// What the popups of both kinds of super offer share: a row of product cells, a countdown and a close button.
#pragma once

#include "ui/popups/BasicPopup.h"

class Button;
class Label;
class RewardAvatar;
class SuperOfferProductVo;
class SuperOfferVo;

/// One product of a super offer: its rewards, its message and its buy button.
class OfferCell : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_Msg);
    WIRED(Label*, m_BuyMsg);
    WIRED(Button*, m_BuyButton);
    WIRED(RewardAvatar*, m_RewardTextGroup);

    virtual void Init(const std::shared_ptr<SuperOfferProductVo>& product) = 0;

    const std::shared_ptr<SuperOfferProductVo>& product() const { return thisData; }

protected:
    void onCreate() override;
    void onDestroy() override;
    /// `m_Msg` shows the lock message when the product's style hides its rewards, and is hidden otherwise; true for
    /// the former.
    bool showLockMessage();
    /// The product's rewards, loyalty points and puzzle pieces on `m_RewardTextGroup`.
    void showRewardCounts();
    /// A free product is claimed from the backend, with the buy button made inactive meanwhile; any other goes to the
    /// store. A failed purchase makes the button active again.
    void buy();

    std::shared_ptr<SuperOfferProductVo> thisData;
};

class OfferCellsPopup : public BasicPopup {
    Q_OBJECT

public:
    WIRED_AS(Label*, TimeText, timeText);
    WIRED_AS(List<OfferCell*>, SuperOfferItems, superOfferItems);

    /// Keeps the offer, starts its countdown, and gives each cell the product of its place; the cells beyond the
    /// offer's products are hidden.
    void InitUI(const std::shared_ptr<::SuperOfferVo>& offer);
    void InitUI() { InitUI(superOfferVo); }
    void ClosePopup() override;

    const std::shared_ptr<::SuperOfferVo>& SuperOfferVo() const { return superOfferVo; }

protected:
    /// Queues the popup of `templateName` out of the offer's bundle, once while it waits, and hands it the offer.
    template <class Popup>
    static void openFor(const std::shared_ptr<::SuperOfferVo>& offer, const QString& templateName)
    {
        open(offer, templateName, [offer](BasicPopup* popup) {
            if (auto* shown = qobject_cast<Popup*>(popup))
                shown->InitUI(offer);
        });
    }
    virtual Button* closeButton() const = 0;
    /// (Re)starts `m_Countdown` for the held offer.
    virtual void startCountdown() = 0;

    std::shared_ptr<::SuperOfferVo> superOfferVo;
    Timer m_Countdown;

private:
    static void open(const std::shared_ptr<::SuperOfferVo>& offer, const QString& templateName,
                     std::function<void(BasicPopup*)> handOver);
    void onCreate() override;
    void onDestroy() override;
};
