#pragma once

#include "platform/Cameras.h"

#include <QColor>
#include <QTimer>

/// Stands in for a camera: somebody swaying in front of a wall. Like a real one it runs in real time.
class TestCamera : public CameraFeed {
public:
    static CameraDevice device();

    /// The wall's colour fills the top of the picture, and the floor below is dark. With a rotation angle the pictures
    /// come turned, as a phone's sensor gives them.
    TestCamera(const QColor& wall, int rotationAngle, Cameras::OnPicture onPicture);

    void setRunning(bool running) override;
    int rotationAngle() const override { return m_rotationAngle; }

private:
    int m_rotationAngle;
    int m_picturesTaken = 0;
    QTimer m_shutter;
};
