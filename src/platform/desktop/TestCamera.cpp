/*
 * Draws a moving figure at a fixed rate and hands each picture to a callback, from a timer that
 * setRunning starts and stops. The scene depends on the number of pictures taken and not on the
 * clock, so after a pause it goes on where it stopped.
 */
#include "platform/desktop/TestCamera.h"

#include <QPainter>

namespace {

constexpr QSize k_Size(480, 360);
constexpr int k_PicturesPerSecond = 15;

void paintRoom(QPainter& painter, const QColor& wall)
{
    QLinearGradient light(0, 0, 0, 300);
    light.setStops({{0, wall}, {0.3, wall}, {1, wall.lighter(135)}});
    painter.fillRect(QRect({}, k_Size), light);
    painter.fillRect(0, 300, k_Size.width(), 60, QColor(50, 36, 72));
}

void paintPerson(QPainter& painter, double seconds)
{
    const QColor skin(255, 205, 160);
    const QColor hair(92, 52, 36);
    const auto oval = [&](const QColor& colour, QPointF middle, qreal width, qreal height) {
        painter.setBrush(colour);
        painter.drawEllipse(middle, width, height);
    };

    painter.setPen(Qt::NoPen);
    painter.translate(k_Size.width() / 2.0 + 18 * std::sin(seconds * 1.7), 290);
    oval({64, 44, 120}, {0, 80}, 125, 100);
    // Turned after the body is drawn, so only the neck and head tilt.
    painter.rotate(8 * std::sin(seconds * 2.3));
    oval(skin.darker(112), {0, -20}, 28, 32);
    oval(hair, {0, -128}, 86, 88);
    oval(skin, {0, -105}, 74, 80);
    oval(hair, {-14, -176}, 60, 26);
    // At 15 pictures a second the last 0.15 of each 3 seconds covers two pictures, numbers 43 and
    // 44 of every 45.
    const bool blinks = std::fmod(seconds, 3) > 2.85;
    for (const int side : {-1, 1}) {
        oval({255, 160, 150}, {side * 46.0, -84}, 14, 9);
        oval(hair.darker(), {side * 28.0, -114}, 9, blinks ? 2 : 12);
    }
    painter.setBrush(QColor(150, 40, 60));
    // Qt counts in sixteenths of a degree, counterclockwise from three o'clock: half a turn from
    // 180 degrees draws the lower half, a smile.
    painter.drawChord(QRectF(-28, -98, 56, 50), 180 * 16, 180 * 16);
}

QImage takePicture(const QColor& wall, double seconds)
{
    QImage picture(k_Size, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paintRoom(painter, wall);
    paintPerson(painter, seconds);
    painter.end();
    return picture;
}

} // namespace

CameraDevice TestCamera::device()
{
    return {"Test picture", "drawn", true, {{k_Size, k_PicturesPerSecond}}};
}

TestCamera::TestCamera(const QColor& wall, int rotationAngle, Cameras::OnPicture onPicture)
    : m_rotationAngle(rotationAngle)
{
    m_shutter.setInterval(1000 / k_PicturesPerSecond);
    m_shutter.callOnTimeout([this, wall, onPicture = std::move(onPicture)] {
        const QImage upright = takePicture(wall, double(m_picturesTaken++) / k_PicturesPerSecond);
        // Turned against the angle, so that turning by rotationAngle() sets it upright again. At
        // 90 a picture of 480 by 360 arrives as 360 by 480.
        onPicture(upright.transformed(QTransform().rotate(-m_rotationAngle)));
    });
}

void TestCamera::setRunning(bool running)
{
    running ? m_shutter.start() : m_shutter.stop();
}
