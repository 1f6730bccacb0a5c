/*
 * Turns a power-up type into the record that carries it out. The Blackout types are tried first
 * and need no open room; the classic ones are made only when the open classic room has data for
 * the type. The caller gets a record with its type and data set, or null.
 */
#include "bingo/powerups/BlackoutPowerups.h"
#include "bingo/powerups/ClassicPowerups.h"
#include "rooms/classic/Multiplayer.h"

namespace {

std::shared_ptr<PowerupVO> makeForBlackout(PowerupType type)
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
    // Null is no failure yet: it sends FactoryCreate on to the classic types.
    default: return nullptr;
    }
}

std::shared_ptr<PowerupVO> makeForClassicRoom(PowerupType type)
{
    using enum PowerupType;
    switch (type) {
    case markNumber: return std::make_shared<MarkPowerupVO>();
    case coinsAwardThree:
    // Both types share one class, and differ by the cells in the reply and by their data.
    case coinsAwardFive: return std::make_shared<CoinNumberPowerup>();
    case coinsBall: return std::make_shared<CoinBallPowerUp>();
    case numbersBall: return std::make_shared<MarkBallPowerUp>();
    case autoDaubing: return std::make_shared<AutoPowerUp>();
    case coinsBox: return std::make_shared<CoinBoxPowerup>();
    default: return nullptr;
    }
}

} // namespace

std::shared_ptr<PowerupVO> PowerupVO::FactoryCreate(PowerupType type)
{
    const Multiplayer* classicRoom = Multiplayer::Instance;
    PowerUpData* data = classicRoom ? PowerUpData::find(classicRoom->m_PowerUpsData, type) : nullptr;
    std::shared_ptr<PowerupVO> powerup = makeForBlackout(type);
    if (!powerup && data)
        powerup = makeForClassicRoom(type);
    if (powerup) {
        // Set before the caller can run Init, which logs the name of the type. The data may be
        // null for a Blackout type.
        powerup->Type = type;
        powerup->m_Data = data;
    }
    return powerup;
}
