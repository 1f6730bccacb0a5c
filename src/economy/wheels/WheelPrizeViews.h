// The prize wheels' prize screen, and the coins that rain onto it.
#pragma once

#include "engine/scene/Behaviour.h"

class Group;

namespace HourlyBonus {

/// The prize screen after the spin: the cloth, the coin stack, the amount and the collect button, one after another.
class WheelPrizeViewPresenter : public Behaviour {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_ClothObject);
    WIRED(QQuickItem*, m_CoinsObject);
    WIRED(QQuickItem*, m_WinText);
    WIRED(Group*, m_CollectButton);

    Callbacks<> CoinStackAppear;
    Callbacks<> PrizeAppears;
    Callbacks<> TurnLightsOn;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    Task appear();
    void ShowPrizeCoinStack();
    void ShowAmountText();
    void ShowCollectButton();
    void hideAll();
};

/// "effect_coins_multiple": coins that rain onto the prize. The first to land sets the coin stack going.
class MultipleCoinsWheelPrizeEffect : public Behaviour {
    Q_OBJECT

public:
    Q_INVOKABLE void OnCoinArrive();
    /// A coin that has fallen goes.
    Q_INVOKABLE void Land(QQuickItem* coin);

private:
    void onStart() override;
    void onFrame() override;
    Task showCoins();

    bool m_Shown = false;
};

} // namespace HourlyBonus
