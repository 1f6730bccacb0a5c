// How full a pig is, as water that rises in it.
#pragma once

#include "engine/time/Tween.h"

class PigBankVO;

namespace PigWater {

/// The saved coins over the capacity, at most 1; a half without a capacity.
double fillOf(const PigBankVO& pigBank, double savedCoins);

/// Lowers the water by half its travel from where the template put it, and answers that level, which is empty.
float lower(QQuickItem* water, float travel);

/// Moves the water in a second from empty to its fill.
Tween rise(QQuickItem* water, float emptyY, float travel, double fill);

} // namespace PigWater
