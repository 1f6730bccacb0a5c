#pragma once

#include "rooms/video/VideoObjectBase.h"

/// Receives a partner's video from the media server and shows it.
class PlayerVideoObject : public VideoObjectBase {
    Q_OBJECT

public:
    void SetVideoRotationAngle(int angle) override;
    void Init() override;
    void Dispose() override;

private:
    QString m_Api() const override { return m_PlayApi; }
    void InitRTCPeer() override;
    void SetupPeerConnection();
    void handlePicture(const QImage& picture) override;
    void fitPicture();

    /// The latest picture; none until the first.
    Sprite m_Texture;
};
