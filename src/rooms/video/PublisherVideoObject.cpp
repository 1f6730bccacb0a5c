/*
 * Publishes the player's own camera. Switching on goes through whenPermitted, and once the
 * connection is set up a task opens the front camera, waits for its first frame, shows the preview
 * and adds a send-only video before negotiating. From then on each camera picture is handed to the
 * peer connection. Switching off needs no permission.
 */
#include "rooms/video/PublisherVideoObject.h"

#include "core/events/RoomEvents.h"
#include "core/storage/Storage.h"
#include "engine/widgets/Image.h"
#include "rooms/video/VideoManager.h"

REGISTER_QML_TYPE(PublisherVideoObject)

void PublisherVideoObject::Init()
{
    whenPermitted([this] { InitRTCPeer(); });
}

bool PublisherVideoObject::CSwitchVideoStream()
{
    if (VideoIsPlaying())
        switchByHand();
    else
        whenPermitted([this] { switchByHand(); });
    // With the permission already granted, the answer comes within the call and the switch is done
    // by now. While the player is still being asked, this returns the state from before the
    // switch.
    return VideoIsPlaying();
}

void PublisherVideoObject::switchByHand()
{
    const bool isOpen = VideoObjectBase::CSwitchVideoStream();
    // Raised only for a switch by the player's hand; SSwitchVideoStream doesn't raise it.
    Events::instance().Raise(OnUserClickVideoSwitch(m_UserId, isOpen));
}

bool PublisherVideoObject::SSwitchVideoStream(bool open)
{
    // Drops a pending check, so that a grant arriving after an order to switch off can't turn the
    // video on again.
    m_PermissionCheck.reset();
    if (open && !VideoIsPlaying())
        whenPermitted([this] { VideoObjectBase::SSwitchVideoStream(true); });
    else
        VideoObjectBase::SSwitchVideoStream(open);
    return VideoIsPlaying();
}

void PublisherVideoObject::whenPermitted(Action switchOn)
{
    // The new object replaces the guard of an earlier check, whose answer is then ignored.
    m_PermissionCheck = std::make_unique<QObject>();
    VideoManager::Instance()->CheckCameraPermission(
        guarded(m_PermissionCheck.get(), [this, switchOn = std::move(switchOn)](bool granted) {
            m_PermissionCheck.reset();
            if (granted)
                switchOn();
            else
                log("The camera stays off without the permission");
        }));
}

void PublisherVideoObject::InitRTCPeer()
{
    VideoObjectBase::InitRTCPeer();
    startTask(StartCamera());
}

Task PublisherVideoObject::StartCamera()
{
    m_Device = WebCamTexture::FindFrontCamera(logPrefix());
    // Releases the old camera first; the assignment alone would construct the new one while the
    // old still held the device.
    m_WebCamTexture.reset();
    m_WebCamTexture = std::make_unique<WebCamTexture>(m_Device.name);
    m_WebCamTexture->Play();
    while (!m_WebCamTexture->isDelivering())
        co_await Wait::nextFrame();
    if (m_OnCameraInitComplete)
        m_OnCameraInitComplete();
    // The video may have been switched off while the camera was warming up; then nothing is sent.
    if (VideoIsPlaying())
        co_await SetCamera();
}

Task PublisherVideoObject::SetCamera()
{
    Storage::GetInstance().m_VideoRotationAngle = m_WebCamTexture->videoRotationAngle();
    CameraUtils::SetCameraTexture(m_VideoMaskObj->size(), *m_WebCamTexture, m_VideoImage);
    // Comes before the negotiation, so that the offer lists the outgoing video.
    m_Pc->addVideo({webrtc::Video::Direction::SendOnly});
    m_WebCamTexture->onPicture.add(this, [this](const QImage& picture) { m_Pc->send(picture); });
    co_await PeerNegotiationNeeded();
}

void PublisherVideoObject::Dispose()
{
    // The pending answer and the camera go before the base class's part, so neither can start or
    // feed a connection being taken down.
    m_PermissionCheck.reset();
    m_WebCamTexture.reset();
    VideoObjectBase::Dispose();
}

void PublisherVideoObject::handleIceConnectionChange(webrtc::IceConnectionState state)
{
    VideoObjectBase::handleIceConnectionChange(state);
    if (state == webrtc::IceConnectionState::Completed)
        Events::instance().Raise(OnPlayerPublisherVideoCompleted());
}

PublisherVideoObject& PublisherVideoObject::OnCameraInitComplete(Action action)
{
    m_OnCameraInitComplete = std::move(action);
    return *this;
}

#include "moc_PublisherVideoObject.cpp"
