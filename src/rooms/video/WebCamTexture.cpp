/*
 * Opens one camera by name and hands its pictures to listeners, first as they come and then
 * flipped into a sprite.
 */
#include "rooms/video/WebCamTexture.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"

CameraDevice WebCamTexture::FindFrontCamera(const QString& logPrefix)
{
    for (const CameraDevice& device : Platform::get<Cameras>().devices()) {
        Log::message(logPrefix + QString("Camera %1, kind %2, front-facing %3")
                                     .arg(device.name, device.kind, Value(device.isFrontFacing).text()));
        if (device.isFrontFacing) {
            Log::message(logPrefix + "Selected camera " + device.name);
            return device;
        }
    }
    return {};
}

WebCamTexture::WebCamTexture(const QString& deviceName)
    : m_Feed(Platform::get<Cameras>().open(deviceName,
                                           [this](const QImage& picture) { shielded([&] { deliver(picture); }); }))
{
}

int WebCamTexture::videoRotationAngle() const
{
    return m_Feed ? m_Feed->rotationAngle() : 0;
}

void WebCamTexture::Play()
{
    setRunning(true);
}

void WebCamTexture::Stop()
{
    setRunning(false);
}

void WebCamTexture::setRunning(bool running)
{
    // Cleared on start as well as on stop, so isDelivering() stays false until a fresh picture
    // comes.
    m_IsDelivering = false;
    if (m_Feed)
        m_Feed->setRunning(running);
}

void WebCamTexture::deliver(const QImage& picture)
{
    // Size and flag are set before the callbacks, so that a listener asking for them gets this
    // picture's values.
    m_FrameSize = picture.size();
    m_IsDelivering = true;
    onPicture(picture);
    onFrame(asCameraFrame(picture));
}

Sprite asCameraFrame(const QImage& picture)
{
    // By default mirrored() swaps top and bottom and leaves left and right alone: in a picture of
    // 480 rows, row 0 becomes row 479.
    return Sprite::fromImage(picture.mirrored());
}
