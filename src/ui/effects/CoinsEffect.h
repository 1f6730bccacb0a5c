#pragma once

#include "ui/effects/FlightEffect.h"

/// Coins that fly to the coin balance.
class CoinsEffect : public FlightEffect {
    Q_OBJECT

public:
    WIRED(bool, m_FindCoinLabel) = false;
    WIRED(QString, k_CoinBalanceTag) = "CoinBalance";

protected:
    QQuickItem* endObject() const override;
};

/// The flight of every coin reward: its first coin sets the balance labels counting.
class WelcomeCoinEffect : public CoinsEffect {
    Q_OBJECT

protected:
    void OnFirstCoinComplete() override;
};

/// A burst of coins between two scene positions, which its caller sets right after adding it.
class SimpleCoinsEffect : public CoinsEffect {
    Q_OBJECT

public:
    WIRED(Vec2, m_StartPos);
    WIRED(Vec2, m_EndPos);

    SimpleCoinsEffect() { m_tailFades = false; }
    /// Spreads the releases evenly over `animationTime`, which is also how long each coin flies.
    void Init(Vec2 startPos, Vec2 endPos, float animationTime);

protected:
    void Animate() override;
    List<Vec2> collectPath() const override;
};
