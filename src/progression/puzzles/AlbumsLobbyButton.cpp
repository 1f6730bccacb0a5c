/*
 * Keeps the lock on the albums button in step with the player's level, and opens the album popup
 * when the lock is off. One test, lockLevel, decides both what is shown and whether a press goes
 * through. The display is renewed on enabling, on a level-up and on a press made online.
 */
#include "progression/puzzles/AlbumsLobbyButton.h"

#include "account/login/Offline.h"
#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/Consts.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "engine/widgets/Label.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialStep.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(AlbumsLobbyButton)

int AlbumsLobbyButton::lockLevel()
{
    const auto step = TutorialManager::GetInstance().GetTutorialStep(TutorialManager::TutorialType::collect_system);
    // Without such a tutorial step nothing is locked. With a step at level 10, a player at level 9
    // gets 10 and a player at level 10 gets 0.
    if (!step || SocialEngine::backend().user().Level() >= step->Level)
        return 0;
    return step->Level;
}

void AlbumsLobbyButton::onEnable()
{
    showLock();
    Events::instance().AddListener<UILevelUpEvent>(this, [this] { showLock(); });
}

void AlbumsLobbyButton::showLock()
{
    const int level = lockLevel();
    m_Lock->setVisible(level > 0);
    if (level > 0)
        m_LockLevel->setText(QString::number(level));
}

void AlbumsLobbyButton::open()
{
    if (Offline::Refuses("offline_albums_text"))
        return;
    showLock();
    if (lockLevel() > 0)
        return;
    PopupManager::GetInstance()->AddPopup(PopupNameConst::PopupPuzzle);
}

#include "moc_AlbumsLobbyButton.cpp"
