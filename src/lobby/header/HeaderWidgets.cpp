/*
 * Small self-contained widgets for the player's bar: a portrait, a countdown, an update button and
 * a turning backlight. They share no state; each finds its own parts when it is created or
 * started, and the portrait and countdown take their data from the backend, doing without it when
 * there is none.
 */
#include "lobby/header/HeaderWidgets.h"

#include "backend/SocialImpl.h"
#include "backend/records/GameVO.h"
#include "core/root/SocialEngine.h"
#include "core/util/TimeUtils.h"
#include "engine/Engine.h"
#include "engine/app/Config.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "platform/UrlOpener.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(UserPortrait)
REGISTER_QML_TYPE(TimeLabel)
REGISTER_QML_TYPE(UpdateRibben)
REGISTER_QML_TYPE(WelcomeBacklightRotation)

void UserPortrait::onStart()
{
    if (!m_UserPortrait)
        m_UserPortrait = find<Image>();
    if (SocialEngine::hasBackend())
        SocialEngine::backend().GetUserPicture("me", guarded(this, std::bind_front(&UserPortrait::getPicture, this)));
}

// An empty picture is ignored, so the image already in place stays.
void UserPortrait::getPicture(const Sprite& picture)
{
    if (m_UserPortrait && picture)
        m_UserPortrait->setSprite(picture);
}

void TimeLabel::onStart()
{
    m_Timer = findInChildren<Label>();
    m_Timer->write_horizontalAlignment(Qt::AlignHCenter);
    m_Timer->write_verticalAlignment(Qt::AlignVCenter);
}

void TimeLabel::onFrame()
{
    m_Interval += Time::delta();
    if (m_Interval < 1)
        return;
    // Takes off one second instead of resetting to zero, so the remainder carries over: 0.98 plus
    // a frame of 0.05 gives 1.03 and leaves 0.03. The text therefore does not drift later with
    // every refresh.
    m_Interval -= 1;
    if (SocialEngine::hasBackend())
        m_Timer->setText(TimeUtils::FormatTimeToHms(SocialEngine::backend().GameVO()->TimeTillHourlyCollect()));
}

void UpdateRibben::onCreate()
{
    m_Button = findInChildren<Button>();
}

void UpdateRibben::onStart()
{
    m_Button->onClick.add(this, showUpdatePopup);
}

void UpdateRibben::showUpdatePopup()
{
    // Comes first, or it would close the update dialog too.
    PopupManager::GetInstance()->CloseAll();
    ComPopupUtils::AddTextDialoguePopup("update_game_title", "update_game_text", "Update", OnUpdateClick, true, false);
}

void UpdateRibben::OnUpdateClick()
{
    Platform::get<UrlOpener>().open(Config::current().value("storeUrl").text());
}

void WelcomeBacklightRotation::onStart()
{
    // A full turn ends at the angle it began from, say 30 to 390, so the repeat shows no jump, and
    // the linear ease keeps the speed even across it.
    Tween::rotate(item(), transform().rotation() + 360, 10).ease(Ease::Linear).loops(Tween::k_Forever);
}

#include "moc_HeaderWidgets.cpp"
