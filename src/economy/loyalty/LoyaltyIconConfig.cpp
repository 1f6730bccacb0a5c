/*
 * Looks a level's icon up in the configured pairs, in their order; an unlisted level gives a
 * default sprite.
 */
#include "economy/loyalty/LoyaltyIconConfig.h"

REGISTER_QML_TYPE(LoyaltyLevelIconPair)
REGISTER_QML_TYPE(LoyaltyIconConfig)

Sprite LoyaltyIconConfig::iconOf(int level) const
{
    const auto pair = LoyaltyIcons.firstWhere([level](const auto& each) { return each->Level == level; });
    return pair ? pair->Icon : Sprite();
}

#include "moc_LoyaltyIconConfig.cpp"
