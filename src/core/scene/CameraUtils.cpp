/*
 * Both overloads fit the image first and then give it a picture: a still once, a capture through
 * its frame callback. The fit is worked out once per call from the frame size known then, so later
 * frames change the picture but not the size or turn.
 */
#include "core/scene/CameraUtils.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Image.h"

namespace {

void fit(Image* image, QSizeF targetSize, QSize frame, int videoRotationAngle)
{
    const Transform transform(image);
    // Read before the resize and written back after it, so that the image stays where it was as
    // its size changes.
    const Vec2 middle = transform.localPosition();
    image->setSize(CameraUtils::AdaptiveLH(targetSize, frame.width(), frame.height(), videoRotationAngle));
    transform.setLocalPosition(middle);
    transform.setRotation(-static_cast<float>(videoRotationAngle));
    // Set outright, not multiplied, so fitting the same image again does not turn it back over.
    transform.setScale({1, -1});
}

} // namespace

QSizeF CameraUtils::AdaptiveLH(QSizeF targetSize, int width, int height, int videoRotationAngle)
{
    // Widened first, because the smallest int has no positive counterpart.
    const qint64 angle = std::abs(static_cast<qint64>(videoRotationAngle));
    const QSizeF target = angle == 90 || angle == 270 ? targetSize.transposed() : targetSize;
    // A camera that has not delivered a frame yet has no proportions.
    if (width <= 0 || height <= 0)
        return target;
    const auto x = static_cast<float>(target.width());
    const auto y = static_cast<float>(target.height());
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // A 640x480 frame at 90 degrees in a 400x300 target: the target becomes 300x400, and the
    // result is about 533x400 before the turn.
    return w < h ? QSizeF(x, x / w * h) : QSizeF(y / h * w, y);
}

void CameraUtils::SetCameraTexture(QSizeF targetSize, const Sprite& picture, Image* image, int videoRotationAngle)
{
    fit(image, targetSize, picture.size(), videoRotationAngle);
    image->setSprite(picture);
    Log::message("#CameraUtils# SetCameraTexture videoRotationAngle Success");
}

void CameraUtils::SetCameraTexture(QSizeF targetSize, CameraCapture& capture, Image* image)
{
    Log::message("#CameraUtils# SetCameraTexture");
    Scene::setActive(image, true);
    fit(image, targetSize, capture.frameSize(), capture.videoRotationAngle());
    capture.Stop();
    capture.Play();
    // Removed first, so that a repeated call does not leave the image subscribed twice.
    capture.onFrame.remove(image);
    capture.onFrame.add(image, &Image::setSprite);
    Log::message("#CameraUtils# SetCameraTexture Success");
}
