#pragma once

#include "ui/effects/FlightEffect.h"

/// One double-experience star that flies to the player's header.
class DoubleXpEffect : public FlightEffect {
    Q_OBJECT

public:
    WIRED(bool, m_FindDoubleXpStar) = false;
    /// The name, not the tag, of the object where the flight ends.
    WIRED(QString, k_DoubleXpStarName) = "DoubleXpStar";

    DoubleXpEffect() { m_Amount = 1; }
    void Destroy() { destroyObject(); }

protected:
    void Animate() override;
    QQuickItem* endObject() const override;

private:
    Task flyStar();
};
