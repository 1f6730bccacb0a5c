#pragma once

#include "ui/effects/FlightEffect.h"

/// Chips that fly to the chip balance, swelling on the way.
class ChipsEffect : public FlightEffect {
    Q_OBJECT

public:
    WIRED(bool, m_FindCoinLabel) = false;
    WIRED(QString, k_ChipBalanceTag) = "ChipBalance";
    /// Used in turn.
    WIRED(List<Sprite>, m_ChipSprites);

    ChipsEffect();

protected:
    void Animate() override;
    List<Vec2> collectPath() const override;
    QQuickItem* endObject() const override;
    Tween fly(QQuickItem* chip, int index) override;
};

/// The flight of every chip reward: its first chip sets the chip balance counting.
class RewardChipsEffect : public ChipsEffect {
    Q_OBJECT

protected:
    void OnFirstCoinComplete() override;
};
