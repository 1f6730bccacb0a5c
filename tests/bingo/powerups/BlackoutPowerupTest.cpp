#include "bingo/powerups/PowerupVO.h"
#include "tests/support/Fixtures.h"

namespace {

// A power-up that the room never started, or that has ended already, may still be cleaned up when the round ends.
TEST(BlackoutPowerups, CleaningUpWithoutAGameIsHarmless)
{
    for (int type = int(PowerupType::manualMark); type <= int(PowerupType::nextNumDoublePoints); ++type) {
        const std::shared_ptr<PowerupVO> powerup = PowerupVO::FactoryCreate(PowerupType(type));
        ASSERT_TRUE(powerup) << nameOf(PowerupType(type)).toStdString();
        powerup->CleanUp();
        powerup->CleanUp();
    }
}

} // namespace
