#pragma once

#include "engine/base/List.h"
#include "platform/Platform.h"

#include <QImage>
#include <QString>

struct CameraDevice {
    struct Resolution {
        QSize size;
        float refreshRate = 0;
    };

    QString name;
    QString kind;
    bool isFrontFacing = false;
    List<Resolution> resolutions;
};

/// An open camera. It is stopped at first, and stops when it is destroyed.
class CameraFeed {
public:
    virtual ~CameraFeed() = default;
    virtual void setRunning(bool running) = 0;
    /// The clockwise turn, in degrees, that makes a picture upright.
    virtual int rotationAngle() const = 0;
};

/// The phone's cameras. Whoever opens one must hold the camera permission.
class Cameras {
public:
    /// Called on the main thread with each picture, top row first.
    using OnPicture = std::function<void(const QImage&)>;

    virtual ~Cameras() = default;
    virtual List<CameraDevice> devices() const = 0;
    /// An empty name opens the default camera. Null when there is no such camera.
    virtual std::unique_ptr<CameraFeed> open(const QString& name, OnPicture onPicture) = 0;
};
