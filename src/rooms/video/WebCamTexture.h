#pragma once

#include "core/scene/CameraUtils.h"
#include "platform/Cameras.h"

/// A capture of one of the phone's cameras, whose frames an image can show.
class WebCamTexture : public CameraCapture {
public:
    /// The first camera that faces the player, or one without a name. It logs those it passes, after `logPrefix`.
    static CameraDevice FindFrontCamera(const QString& logPrefix);

    /// An empty name takes the default camera. Where there is none, no frame ever comes.
    explicit WebCamTexture(const QString& deviceName);

    QSize frameSize() const override { return m_FrameSize; }
    int videoRotationAngle() const override;
    void Play() override;
    void Stop() override;
    /// Whether it runs, and has given a frame since it was last started.
    bool isDelivering() const { return m_IsDelivering; }

    /// The same frames as `onFrame` gives, but top row first.
    Callbacks<QImage> onPicture;

private:
    void setRunning(bool running);
    void deliver(const QImage& picture);

    std::unique_ptr<CameraFeed> m_Feed;
    QSize m_FrameSize;
    bool m_IsDelivering = false;
};

/// A picture as `CameraUtils` wants it: bottom row first.
Sprite asCameraFrame(const QImage& picture);
