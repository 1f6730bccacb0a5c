#include "bingo/powerups/BlackoutPowerups.h"

namespace {

std::shared_ptr<PowerupVO> make(PowerupType type)
{
    using enum PowerupType;
    switch (type) {
    case manualMark: return std::make_shared<ManualMarkPowerup>();
    case chooseOneFromMulti: return std::make_shared<GoldBallPowerup>();
    case doublePoints: return std::make_shared<DoubleScorePowerup>();
    case freezeTime: return std::make_shared<FreezeTimePowerup>();
    case extendTime: return std::make_shared<AddTimePowerup>();
    case autoMark: return std::make_shared<RandomMark>();
    case promptDrawBall: return std::make_shared<FiatTips>();
    case nextNumDoublePoints: return std::make_shared<NextNumberDouble>();
    default: return nullptr;
    }
}

} // namespace

std::shared_ptr<PowerupVO> PowerupVO::FactoryCreate(PowerupType type)
{
    std::shared_ptr<PowerupVO> powerup = make(type);
    if (powerup)
        powerup->Type = type;
    return powerup;
}
