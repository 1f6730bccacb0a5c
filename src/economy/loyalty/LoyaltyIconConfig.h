#pragma once

#include "engine/scene/Wiring.h"

class LoyaltyLevelIconPair : public QObject {
    Q_OBJECT
public:
    WIRED_AS(int, Level, level) = 0;
    WIRED_AS(Sprite, Icon, icon);
};

/// The picture of each loyalty level. The asset manager holds one, made from `LoyaltyLevelIcons.qml`.
class LoyaltyIconConfig : public QObject {
    Q_OBJECT
public:
    WIRED_AS(List<LoyaltyLevelIconPair*>, LoyaltyIcons, loyaltyIcons);

    /// The icon of the first pair of that level, or none.
    Sprite iconOf(int level) const;
};
