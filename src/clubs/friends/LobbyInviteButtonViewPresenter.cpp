/*
 * Shows the number of unclaimed invite rewards on the button and opens the invite popup when the
 * player is not refused for being offline. The count is read from the backend at the start and
 * again on each reward update event. Without a backend it is taken as zero, which hides the badge.
 */
#include "clubs/friends/LobbyInviteButtonViewPresenter.h"

#include "account/login/Offline.h"
#include "backend/SocialImpl.h"
#include "core/events/FriendEvents.h"
#include "core/root/SocialEngine.h"
#include "engine/widgets/Label.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(LobbyInviteButtonViewPresenter)

void LobbyInviteButtonViewPresenter::onStart()
{
    if (!m_RewardNotification)
        m_RewardNotification = Scene::findChild(item(), "ImageNotification");
    updateNotificationCount();
    Events::instance().AddListener<SocialUserInviteRewardUpdateEvent>(this, [this] { updateNotificationCount(); });
}

void LobbyInviteButtonViewPresenter::updateNotificationCount()
{
    if (!m_RewardNotification)
        return;
    const int waiting = SocialEngine::hasBackend() ? SocialEngine::backend().InviteRewards.count() : 0;
    m_RewardNotification->setVisible(waiting > 0);
    // The search includes inactive items, because the badge and its label may have been hidden
    // until now.
    if (Label* count = Scene::findInChildren<Label>(m_RewardNotification, Scene::Search::WithInactive);
        count && waiting > 0)
        count->setText(QString::number(waiting));
}

void LobbyInviteButtonViewPresenter::open()
{
    if (Offline::Refuses("offline_friends_text"))
        return;
    PopupManager::GetInstance()->AddPopup("popup_social_invite");
}

#include "moc_LobbyInviteButtonViewPresenter.cpp"
