/*
 * Tells play without a backend from play with one, and answers for features that need one: Refuses
 * shows a dialog whose first button runs SignIn, which logs out of the local session.
 */
#include "account/login/Offline.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "ui/dialogs/ComPopupUtils.h"

bool Offline::IsPlaying()
{
    // hasBackend is asked first, so backend() is not called before there is one.
    return SocialEngine::hasBackend() && SocialEngine::backend().IsOffline();
}

bool Offline::Refuses(const QString& textKey)
{
    if (!IsPlaying())
        return false;
    // In front of whatever is open, which stays behind it; a tap beside it closes it.
    ComPopupUtils::AddTextDialoguePopup(
        "no_connection_title", textKey, "offline_sign_in", [] { SignIn(); }, "offline_not_now", true, true);
    return true;
}

void Offline::SignIn()
{
    if (IsPlaying())
        SocialEngine::backend().Logout();
}

QString Offline::PlayerName(const SocialUserVO* player)
{
    if (player)
        return player->UserPersonalName();
    return IsPlaying() ? Localization::Localize("offline_player_name") : QString();
}
