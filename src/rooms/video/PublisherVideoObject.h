#pragma once

#include "rooms/video/VideoObjectBase.h"
#include "rooms/video/WebCamTexture.h"

/// Shows the player's front camera and sends it to the media server. Whichever way it is switched on, it first gets the
/// camera permission, and stays off without it.
class PublisherVideoObject : public VideoObjectBase {
    Q_OBJECT

public:
    void Init() override;
    void Dispose() override;
    bool CSwitchVideoStream() override;
    bool SSwitchVideoStream(bool open) override;

    /// `action` runs when the camera has given its first frame.
    PublisherVideoObject& OnCameraInitComplete(Action action);

private:
    QString m_Api() const override { return m_PublishApi; }
    void InitRTCPeer() override;
    void handleIceConnectionChange(webrtc::IceConnectionState state) override;
    void whenPermitted(Action switchOn);
    void switchByHand();
    Task StartCamera();
    Task SetCamera();

    /// Owns the answer to a permission check, which must not start the camera once the round is over.
    std::unique_ptr<QObject> m_PermissionCheck;
    CameraDevice m_Device;
    std::unique_ptr<WebCamTexture> m_WebCamTexture;
    Action m_OnCameraInitComplete;
};
