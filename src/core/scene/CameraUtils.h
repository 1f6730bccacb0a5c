// Sizes, turns and mirrors an image so that a camera's frame shows upright and in proportion.
// Frames come with their bottom row first, which the mirroring undoes.
#pragma once

#include "engine/base/Callbacks.h"
#include "engine/scene/Sprite.h"

#include <QSizeF>

class Image;

/// A source of camera frames.
class CameraCapture {
public:
    virtual ~CameraCapture() = default;

    virtual QSize frameSize() const = 0;
    /// The clockwise turn, in degrees, that makes a frame upright.
    virtual int videoRotationAngle() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;

    Callbacks<Sprite> onFrame;
};

namespace CameraUtils {

/// The size before the image is turned: one side is the target's, and the other follows the picture's proportions.
QSizeF AdaptiveLH(QSizeF targetSize, int width, int height, int videoRotationAngle);

void SetCameraTexture(QSizeF targetSize, const Sprite& picture, Image* image, int videoRotationAngle);
/// Activates the image and restarts the capture, whose frames the image shows from then on.
void SetCameraTexture(QSizeF targetSize, CameraCapture& capture, Image* image);

} // namespace CameraUtils
