/*
 * Answers whether the camera may be used and creates the video objects with the media server's
 * address filled in. A check ends at once if the permission is there; otherwise it asks the
 * system, and after a plain denial shows a dialog that can lead to one more request. Results go
 * through answer to the single stored callback. That callback is shared, so two checks at the same
 * time don't both get a reply.
 */
#include "rooms/video/VideoManager.h"

#include "backend/records/SettingsVO.h"
#include "engine/base/Log.h"
#include "platform/Permissions.h"
#include "rooms/video/PlayerVideoObject.h"
#include "rooms/video/PublisherVideoObject.h"
#include "ui/dialogs/ComPopupUtils.h"

REGISTER_QML_TYPE(VideoManager)

namespace {

using Answer = Permissions::Answer;

void log(const QString& text)
{
    Log::message("#VideoManager# " + text);
}

} // namespace

void VideoManager::onCreate()
{
    // Instance() gives nothing useful until this has run, and a later VideoManager takes the place
    // of an earlier one.
    m_Instance = this;
}

QString VideoManager::m_SRSAdress() const
{
    return SettingsVO().SRSAdress();
}

QString VideoManager::m_SRSPort() const
{
    return QString::number(SettingsVO().SRSPort());
}

void VideoManager::InitWebRTC()
{
    m_WebRTCStatus = eWebRTCStatus::Initialized;
}

// Each peer connection takes its pipeline and threads with it, so the stack itself holds nothing to release.
void VideoManager::DisposeWebRTC()
{
    m_WebRTCStatus = eWebRTCStatus::Disposed;
    log("WebRTC: Dispose ok");
}

bool VideoManager::HasCameraPermission()
{
    return Platform::get<Permissions>().isGranted(Permissions::k_Camera);
}

void VideoManager::CheckCameraPermission(PermissionCallback onAnswer)
{
    // Stored before checking, because an existing permission is answered before this method
    // returns.
    m_OnHasPermission = std::move(onAnswer);
    CheckCameraPermissionAndroid();
}

void VideoManager::CheckCameraPermissionAndroid()
{
    log("Checking the camera permission");
    if (HasCameraPermission())
        answer(true);
    else
        RequestUserPermissionCameraAndroid(true);
}

void VideoManager::RequestUserPermissionCameraAndroid(bool isRepeat)
{
    log("Asking for the camera permission");
    // The answer arrives later through this callback; isRepeat travels with it, so no member has
    // to remember which attempt it was.
    Platform::get<Permissions>().request(Permissions::k_Camera, this, [this, isRepeat](Answer given) {
        switch (given) {
        case Answer::Granted: return OnPermissionGranted(Permissions::k_Camera);
        case Answer::Denied: return OnPermissionDenied(Permissions::k_Camera, isRepeat);
        case Answer::DeniedAndDontAskAgain: return OnPermissionDeniedAndDontAskAgain(Permissions::k_Camera);
        }
    });
}

void VideoManager::OnPermissionGranted(const QString& message)
{
    log("Granted: " + message);
    if (HasCameraPermission())
        answer(true);
    else
        log("The permission is still missing");
}

void VideoManager::OnPermissionDenied(const QString& message, bool isRepeat)
{
    log("Denied: " + message);
    // Ends the chain: the first request passes true, a denial opens the dialog, YES requests with
    // false, and a second denial lands here.
    if (!isRepeat)
        return answer(false);
    // Guarded, since the dialog can stay open longer than this object lives.
    const auto askAgain = guarded(this, [this] { RequestUserPermissionCameraAndroid(false); });
    ComPopupUtils::AddTextDialoguePopup("system", "Please let me use the camera.", "YES", askAgain, "NO", false, true);
}

void VideoManager::OnPermissionDeniedAndDontAskAgain(const QString& message)
{
    log("Denied for good: " + message);
    // No dialog here, as the system would not put the question to the player again.
    answer(false);
}

Task VideoManager::CheckCameraPermissionIOS()
{
    co_await requestAuthorization();
    // Decides by the permission's actual state rather than by the answer, which
    // requestAuthorization drops.
    if (!HasCameraPermission()) {
        log("The camera is not authorized; asking once more");
        co_await requestAuthorization();
    }
    answer(HasCameraPermission());
}

Task VideoManager::requestAuthorization()
{
    // Shared with the callback, which may still write to it after the waiting task has been
    // stopped and its locals are gone.
    const auto isAnswered = std::make_shared<bool>(false);
    Platform::get<Permissions>().request(Permissions::k_Camera, this, [isAnswered](Answer) { *isAnswered = true; });
    // Turns the callback into something a task can wait for, by looking once per frame.
    while (!*isAnswered)
        co_await Wait::nextFrame();
}

void VideoManager::answer(bool granted)
{
    log(granted ? "The camera may be used" : "The camera may not be used");
    // A copy, since the callback may start another check.
    if (const PermissionCallback onAnswer = m_OnHasPermission)
        onAnswer(granted);
}

template <class Object>
Object* VideoManager::create(QQuickItem* object, const QString& roomID, const QString& playerID) const
{
    // Adds the component to the given object and fills in the server and the ids. It doesn't call
    // Init, so the connection is left for the caller to start.
    Object* video = Scene::add<Object>(object);
    // The address and port are read from the settings at creation; a later change there doesn't
    // reach this object by itself.
    video->SetDomain(m_SRSAdress());
    video->SetPort(m_SRSPort());
    video->SetRoomID(roomID);
    video->SetUserID(playerID);
    return video;
}

PublisherVideoObject* VideoManager::CreatePublisherVideoObject(QQuickItem* object, const QString& roomID,
                                                               const QString& playerID) const
{
    return create<PublisherVideoObject>(object, roomID, playerID);
}

PlayerVideoObject* VideoManager::CreatePlayerVideoObject(QQuickItem* object, const QString& roomID,
                                                         const QString& playerID) const
{
    return create<PlayerVideoObject>(object, roomID, playerID);
}

#include "moc_VideoManager.cpp"
