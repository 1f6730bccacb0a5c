/*
 * Turns saved coins into a fill level and moves the water to it; lower must run first, because
 * rise counts from the level it returns.
 */
#include "economy/piggybank/PigWater.h"

#include "economy/offers/PigBankVO.h"
#include "engine/scene/Transform.h"

#include <QQuickItem>

namespace PigWater {

double fillOf(const PigBankVO& pigBank, double savedCoins)
{
    if (pigBank.MaxValue <= 0)
        return 0.5;
    return std::min(1.0, savedCoins / pigBank.MaxValue);
}

float lower(QQuickItem* water, float travel)
{
    const Transform place(water);
    Vec2 position = place.localPosition();
    // With a travel of 80, a template level of 10 becomes -30, and a full rise ends at 50.
    position.setY(position.y() - travel / 2);
    place.setLocalPosition(position);
    return position.y();
}

Tween rise(QQuickItem* water, float emptyY, float travel, double fill)
{
    Vec2 position = Transform(water).localPosition();
    position.setY(emptyY + static_cast<float>(fill) * travel);
    return Tween::moveLocal(water, position, 1);
}

} // namespace PigWater
