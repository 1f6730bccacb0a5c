/*
 * Sets up a receive-only connection and puts each arriving picture on the image. The full fitting
 * to the mask is done only when the picture's size or the rotation angle changes; other pictures
 * just replace the sprite.
 */
#include "rooms/video/PlayerVideoObject.h"

#include "core/util/Utils.h"
#include "engine/widgets/Image.h"
#include "rooms/video/WebCamTexture.h"

REGISTER_QML_TYPE(PlayerVideoObject)

void PlayerVideoObject::SetVideoRotationAngle(int angle)
{
    VideoObjectBase::SetVideoRotationAngle(angle);
    // Before the first picture there is nothing to fit, and that picture will use the stored
    // angle.
    if (m_Texture)
        fitPicture();
}

void PlayerVideoObject::Init()
{
    InitRTCPeer();
}

void PlayerVideoObject::InitRTCPeer()
{
    VideoObjectBase::InitRTCPeer();
    m_Texture = {};
    SetupPeerConnection();
}

void PlayerVideoObject::SetupPeerConnection()
{
    // The video must be added before negotiating, so that the offer includes it.
    m_Pc->addVideo({webrtc::Video::Direction::ReceiveOnly});
    startTask(PeerNegotiationNeeded());
}

void PlayerVideoObject::Dispose()
{
    VideoObjectBase::Dispose();
    m_Texture = {};
}

// A sender may change the picture's size at any time.
void PlayerVideoObject::handlePicture(const QImage& picture)
{
    // A change from 640x480 to 480x640, for example, leads to a new fitting.
    const bool isFitted = m_Texture.size() == picture.size();
    m_Texture = asCameraFrame(picture);
    if (isFitted)
        return m_VideoImage->setSprite(m_Texture);
    log(Utils::Format("WebRTC: Picture {0}x{1}, angle {2}", picture.width(), picture.height(), m_VideoRotationAngle));
    fitPicture();
}

void PlayerVideoObject::fitPicture()
{
    CameraUtils::SetCameraTexture(m_VideoMaskObj->size(), m_Texture, m_VideoImage, m_VideoRotationAngle);
}

#include "moc_PlayerVideoObject.cpp"
