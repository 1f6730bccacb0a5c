/*
 * Runs one player's panel from the moment a user is seated until the seat is emptied. A change of
 * user goes through SetUserId, which drops the old portrait and video and works out whether this
 * is the local player; that answer then picks the video object and decides which details are
 * shown. Room events are matched against the seated ID before they act. InitCameraVideo reads the
 * ID and the camera flag, so both must be set before it. The clock runs on a repeating timer of
 * its own.
 */
#include "rooms/blackout/PartnerUI.h"

#include "bingo/powerups/BlackoutPowerups.h"
#include "core/events/RoomEvents.h"
#include "core/storage/Storage.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "rooms/players/UserInfoVo.h"
#include "rooms/video/PlayerVideoObject.h"
#include "rooms/video/PublisherVideoObject.h"
#include "rooms/video/VideoManager.h"
#include "ui/pictures/SocialUserPictureQueue.h"
#include "ui/pictures/UIUserImage.h"

REGISTER_QML_TYPE(PartnerUI)

namespace {

constexpr double k_SwitchRestSeconds = 2;

template <class... Arguments> void note(const QString& format, const Arguments&... arguments)
{
    Log::message("#PartnerUI# " + Utils::Format(format, arguments...));
}

} // namespace

void PartnerUI::onCreate()
{
    m_VideoSwitchBtn->onClick.add(this, &PartnerUI::OnClickSwitchVideo);
    Events::instance().AddListener(this, &PartnerUI::OnUserCameraUpdate);
    Events::instance().AddListener<OnUserVideoRotationAngleUpdate>(
        this, [this](const OnUserVideoRotationAngleUpdate& update) {
            if (shows(update.m_UserNameId))
                SSetVideoRotationAngle(update.m_VideoRotationAngle);
        });
}

void PartnerUI::Init(const UserInfoVo& user, SocialUserPictureQueue& pictures)
{
    setActive(true);
    Scene::setActive(m_PlayerInfoObj, true);
    m_UserName->setPlainText(user.m_Name);
    // The name is written before this call, so listeners to userChanged read the new one. The
    // picture is queued after it, because the call resets the image.
    SetUserId(user.m_UserID);
    note("init user info, User ID: {0}", m_UserID);
    m_Score->setText("0");
    if (!user.m_IsRobotUser)
        pictures.Queue(user.m_PlatformId, user.m_Platform, m_UserImage->receiver(), user.m_Pic);
}

void PartnerUI::SetWaitStatus()
{
    showDetails(false);
    SetUserId({});
}

void PartnerUI::SetUserId(const QString& userID)
{
    // Seating the same user again leaves a running video and the portrait alone and emits nothing.
    if (std::exchange(m_UserID, userID) == userID)
        return;
    m_UserImage->ResetUserImage();
    DisableCamera();
    // An empty ID matches nobody, so an empty seat does not count as the player's own.
    m_IsSelf = shows(Storage::GetInstance().UserID());
    note("SetUserId UserId : {0} IsSelf : {1}", m_UserID, m_IsSelf);
    emit userChanged();
}

void PartnerUI::SetIsRobot()
{
    SSetCameraIsOpen(false);
    DisableCamera();
}

void PartnerUI::SSetCameraIsOpen(bool isOpen)
{
    m_CameraIsOpen = isOpen;
    note("SSetCameraIsOpen UserId : {0} IsOpen : {1}", m_UserID, isOpen);
}

void PartnerUI::SSetVideoRotationAngle(int angle)
{
    m_VideoRotationAngle = angle;
    note("SSetVideoRotationAngle UserId : {0} Angle : {1}", m_UserID, angle);
    m_VideoObj().SetVideoRotationAngle(angle);
}

VideoObjectBase& PartnerUI::m_VideoObj() const
{
    // Until InitCameraVideo has chosen an object, the partner's player stands in, so the first
    // DisableCamera has something to dispose of.
    return videoObj ? *videoObj : *m_PlayerObj;
}

void PartnerUI::InitCameraVideo(int roomId)
{
    note("InitCameraVideo UserId : {0} IsSelf : {1} IsOpen : {2}", m_UserID, m_IsSelf, m_CameraIsOpen);
    m_RoomID = QString::number(roomId);
    videoObj = m_IsSelf ? static_cast<VideoObjectBase*>(m_PublisherObj) : m_PlayerObj;
    videoObj->SetDomain(VideoManager::Instance()->m_SRSAdress());
    videoObj->SetPort(VideoManager::Instance()->m_SRSPort());
    // A stream that is already playing is not started a second time.
    if (videoObj->VideoIsPlaying())
        return;

    videoObj->SetRoomID(m_RoomID);
    videoObj->SetUserID(m_UserID);
    // The player can open a closed camera of their own, so their button is offered either way; a
    // partner's button needs an open camera.
    offerVideoSwitch(m_IsSelf || m_CameraIsOpen);
    if (m_CameraIsOpen)
        videoObj->Init();
}

void PartnerUI::DisableCamera()
{
    // With the room ID empty, OnUserCameraUpdate ignores camera changes until InitCameraVideo sets
    // it again.
    m_RoomID.clear();
    m_VideoObj().Dispose();
    m_VideoObj().setActive(false);
    offerVideoSwitch(false);
}

void PartnerUI::OnUserCameraUpdate(const OnUserCameraIsOpenUpdate& update)
{
    if (!shows(update.m_UserNameId) || m_RoomID.isEmpty())
        return;
    note("OnUserCameraUpdate UserId : {0} IsOpen : {1}", m_UserID, update.m_IsOpen);
    m_VideoObj().SSwitchVideoStream(update.m_IsOpen);
    if (!m_IsSelf)
        offerVideoSwitch(update.m_IsOpen);
}

void PartnerUI::OnClickSwitchVideo()
{
    m_VideoSwitchBtn->setInteractable(false);
    // The button rests for two seconds after a tap, which keeps the stream from being switched in
    // quick succession.
    callLater(k_SwitchRestSeconds, [this] { m_VideoSwitchBtn->setInteractable(true); });
    m_VideoObj().CSwitchVideoStream();
}

void PartnerUI::offerVideoSwitch(bool offered)
{
    Scene::setActive(m_VideoSwitchBtn, offered);
}

void PartnerUI::SetHeadIcon(const Sprite& picture)
{
    m_UserImage->setPicture(picture);
}

Sprite PartnerUI::GetHeadIcon() const
{
    return m_UserImage->m_UserIcon->sprite();
}

QString PartnerUI::userName() const
{
    return m_UserName->text();
}

void PartnerUI::showDetails(bool shown)
{
    for (QQuickItem* block : {m_PlayerInfoObj, m_PowerUpPanel, m_TimeObj})
        Scene::setActive(block, shown);
}

void PartnerUI::SetPlayingStatus()
{
    note("SetPlayingStatus UserId : {0}", m_UserID);
    showDetails(!m_IsSelf);
}

void PartnerUI::UpdateInfo(const Dict& reply)
{
    m_Score->setText(Utils::FormatBalance(reply["points"].toInt()));
    if (reply.contains("time_left"))
        SetTime(reply["time_left"].toFloat());
    emit scored();
}

void PartnerUI::AddAction(QQuickItem* icon)
{
    Scene::setParent(icon, m_PowerUpPanel, Scene::Keep::LocalPlace);
    Transform(icon).setLocalPosition({});
    m_actions.emplace_back(icon);
    // The newest icon is at the end and the oldest at index 0. With a maximum of 1, a second icon
    // pushes out the first.
    if (m_actions.count() > m_MaxPowerUpCount)
        Scene::destroy(m_actions.takeAt(0).get());
}

void PartnerUI::removeActions()
{
    for (QQuickItem* icon : std::exchange(m_actions, {}))
        Scene::destroy(icon);
}

void PartnerUI::ShowCountDown()
{
    if (!m_IsSelf)
        removeActions();
}

void PartnerUI::Clean()
{
    removeActions();
    SetWaitStatus();
    SetTime(0);
    m_Refresh.cancel();
    setActive(true);
}

void PartnerUI::SetTime(float seconds)
{
    // Stored without redrawing; the label follows on the next RefreshTime.
    m_LeftTime = seconds;
    note("SetTime UserId : {0} LeftTime : {1}", m_UserID, seconds);
}

void PartnerUI::PauseTimer(const BlackoutPowerup* powerup)
{
    // A cast of null gives null, so a missing power-up, like one of another kind, leaves the clock
    // as it is.
    if (const auto* goldBall = dynamic_cast<const GoldBallPowerup*>(powerup))
        scheduleRefresh(goldBall->ContinueTime);
    else if (const auto* freeze = dynamic_cast<const FreezeTimePowerup*>(powerup))
        scheduleRefresh(freeze->FreezeTime);
}

void PartnerUI::scheduleRefresh(double delay)
{
    m_Refresh.cancel();
    // Replacing the timer turns the delay into a pause: with 5, the label is next written after
    // five seconds and then once a second.
    m_Refresh = callRepeating(delay, 1, [this] { RefreshTime(); });
}

void PartnerUI::RefreshTime()
{
    // The label is written before the second is taken off, so a time of 2 is shown as 2, 1, 0 and
    // then stays at 0.
    m_Countdown->setText(Utils::FormatTimeMinSec(m_LeftTime));
    m_LeftTime = std::max(0.0f, m_LeftTime - 1);
}

#include "moc_PartnerUI.cpp"
