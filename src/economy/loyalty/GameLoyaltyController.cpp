#include "economy/loyalty/GameLoyaltyController.h"

#include "backend/SocialImpl.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "economy/loyalty/LoyaltyVO.h"

REGISTER_QML_TYPE(GameLoyaltyController)

namespace {

bool hasPassed(double buffEndTime)
{
    return buffEndTime > 0 && Storage::GetInstance().ServerTime > buffEndTime;
}

} // namespace

void GameLoyaltyController::readBuff()
{
    m_LoyaltyBuffEndTime = SocialEngine::backend().LoyaltyVO()->LoyaltyBuffEndTime();
}

void GameLoyaltyController::onFrame()
{
    if (!hasPassed(m_LoyaltyBuffEndTime))
        return;

    // The record has the last word: another watcher may have ended the raise, or a purchase renewed it.
    const LoyaltyVO& loyalty = *SocialEngine::backend().LoyaltyVO();
    const bool endsNow = hasPassed(loyalty.LoyaltyBuffEndTime());
    if (endsNow) {
        Storage::GetInstance().setLoyaltyLevel(loyalty.Level() - 1);
        Storage::GetInstance().setLoyaltyBuffEndTime(0);
    }
    readBuff();
    // Without player data nothing was stored, and the same raise must not end again in every frame.
    if (hasPassed(m_LoyaltyBuffEndTime))
        m_LoyaltyBuffEndTime = 0;
    if (endsNow)
        Events::instance().Raise(SocialUserLoyaltyLevelDownEvent());
}

#include "moc_GameLoyaltyController.cpp"
