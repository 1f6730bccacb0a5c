// The strip of the header that sells: the buy button, the deal button and the piggy bank.
#pragma once

#include "engine/scene/Behaviour.h"

class Animator;
class Label;
class PigButtonAnimationController;
class PromotionVO;
class Shop;
class SocialPOTimerUpdatedEvent;

/// Shows one of the strip's prepared layouts, and a spinner during a purchase, and keeps the offers' timers alive.
class BuyCoinsViewPresenter : public Behaviour {
    Q_OBJECT

public:
    /// Shown while a purchase is out; its button asks how the purchase stands (`onPurchaseTapped`).
    WIRED(QQuickItem*, m_ProcessPurchaseIcon);
    /// Without, and with, the piggy bank.
    WIRED(List<QQuickItem*>, m_BuyCoinBars);
    /// The first that is set is used.
    WIRED_OPTIONAL(Animator*, m_PigBankAnimatorInGame);
    WIRED_OPTIONAL(Animator*, m_PigBankAnimatorInLobby);
    /// The light of the piggy bank's button.
    WIRED_OPTIONAL(PigButtonAnimationController*, m_PigButton);

    Q_INVOKABLE void onBuyCoins();
    Q_INVOKABLE void onDealButton();
    Q_INVOKABLE void onBuyPigBank();
    Q_INVOKABLE void onPurchaseTapped();

protected:
    void onCreate() override;
    void onStart() override;
    void onPause(bool paused) override;
    virtual void UpdateBarsStatus();
    /// Asks for the new timer of a promotion whose cool-down is over.
    virtual void onUpdate();
    virtual void updatePOTimer();

    void showLayout(int index);
    bool isShopReady() const;
    /// Empty while the shop has no list.
    List<std::shared_ptr<PromotionVO>> dealPromotions() const;
    bool hasUntimedDeal() const;
    static bool hasOpenSuperDeal();
    static bool hasLivePigBank();

    /// The deal promotions that end, soonest first.
    List<std::shared_ptr<PromotionVO>> promotionList;
    double m_TimeLeft = 0;
    int m_ActiveBarIndex = 0;

private:
    void listen();
    void onPurchaseEnded();
    void onTimerUpdated(const SocialPOTimerUpdatedEvent& event);
    void FirstShowPigBank();

    /// Weak, as the shop's promotions lie in the backend client and it must not outlive that.
    std::weak_ptr<Shop> m_Shop;
    /// False while a request for a timer is out.
    bool isPOTimerUpdated = false;
    double callServerTime = 0;
    double pauseTime = 0;
};

/// Adds the deal button and its countdown: its layouts 2 and 3 are 0 and 1 with that button.
class BuyCoinsViewPresenterWithTimer : public BuyCoinsViewPresenter {
    Q_OBJECT

public:
    /// For each layout its countdown, and the object that holds it.
    WIRED(List<Label*>, m_TimerTexts);
    WIRED(List<QQuickItem*>, m_TimerLablels);

protected:
    void onStart() override;
    void onUpdate() override;
    void updatePOTimer() override;
    virtual void HideDealButton();
    virtual void ShowDealButton();

private:
    void refreshDealButton();
    void showCountdown();
};

/// The lobby's strip, which has two layouts: without the deal button and with it.
class BuyCoinsViewPresenterLobby : public BuyCoinsViewPresenterWithTimer {
    Q_OBJECT

public:
    Q_INVOKABLE void DelayPlay();

private:
    void UpdateBarsStatus() override;
    void HideDealButton() override { showLayout(0); }
    void ShowDealButton() override { showLayout(1); }
};

/// A buy button that stands on its own.
class BuyCoinButton : public Behaviour {
    Q_OBJECT

public:
    Q_INVOKABLE void OnClick();
};
