/*
 * Shows the lobby's mission button with its level lock, and answers a tap with either the bingo
 * popup or a tip. The lock is worked out again on enable, on a level-up and on each tap, so it
 * follows the player's level. What a tap does rests on the model's GetLockInfo, which also covers
 * missing missions and a running renewal.
 */
#include "progression/missions/MissionLobbyButton.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "engine/widgets/Label.h"
#include "progression/missions/MissionBar.h"
#include "progression/missions/MissionModel.h"
#include "progression/missions/MissionPopup.h"

REGISTER_QML_TYPE(MissionLobbyButton)

void MissionLobbyButton::onEnable()
{
    // Played without a connection there are no missions, and so no button for them.
    if (!SocialEngine::backend().MissionModel)
        return item()->setVisible(false);
    showLock();
    Events::instance().AddListener<UILevelUpEvent>(this, [this] { showLock(); });
}

void MissionLobbyButton::showLock()
{
    const auto& model = SocialEngine::backend().MissionModel;
    // With no missions at all the level badge stays off; the tip then says "coming soon" instead.
    const bool isLocked = model && !model->NoMission() && SocialEngine::backend().user().Level() < model->LimitLevel;
    m_Lock->setVisible(isLocked);
    if (isLocked)
        m_LockLevel->setText(QString::number(model->LimitLevel));
}

void MissionLobbyButton::open()
{
    const auto& model = SocialEngine::backend().MissionModel;
    if (!model)
        return;
    showLock();
    const QString lockInfo = model->GetLockInfo();
    if (lockInfo.isEmpty()) {
        MissionPopup::open("popup_mission_bingo", EMissionType::BingoGame, true);
        return;
    }
    // A tap while the tip is up is dropped. The callback given to popLockTip clears the flag
    // again.
    if (m_TipShowing)
        return;
    m_TipShowing = true;
    m_TipText->setText(lockInfo);
    m_TipTween = popLockTip(this, m_TipParent, [this] { m_TipShowing = false; });
}

#include "moc_MissionLobbyButton.cpp"
