// The setting "camera.source" chooses between this computer's cameras ("device"), a moving test picture ("test") and no
// camera ("none"). "camera.testColor" and "camera.testRotation" vary the test picture.
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "platform/desktop/TestCamera.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

/// Video chat needs no more, and larger pictures take long to convert.
constexpr int k_WantedHeight = 480;

// Feeds one real camera's frames to `onPicture` as RGB32 images. What the caller wants and whether
// the app is paused are kept apart, so a pause stops the camera without forgetting the wish.
class DeviceCamera : public CameraFeed {
public:
    DeviceCamera(const QCameraDevice& device, Cameras::OnPicture onPicture) : m_camera(device)
    {
        const QList<QCameraFormat> formats = device.videoFormats();
        const auto distance = [](const QCameraFormat& format) {
            return std::abs(format.resolution().height() - k_WantedHeight);
        };
        // Takes the format whose height is nearest to the wanted one: of 360, 480 and 720 the
        // distances are 120, 0 and 240, so 480 wins. On a tie the first listed is taken. A camera
        // that lists no formats keeps its default.
        if (!formats.empty())
            m_camera.setCameraFormat(*std::ranges::min_element(formats, {}, distance));
        m_session.setCamera(&m_camera);
        m_session.setVideoSink(&m_sink);
        // A phone takes the camera away from an app in the background.
        Application::instance().onPauseChanged.add(&m_sink, [this](bool) { setRunning(m_wanted); });

        QObject::connect(&m_camera, &QCamera::errorOccurred, &m_camera,
                         [](QCamera::Error, const QString& why) { Log::warning("The camera failed: " + why); });
        QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, &m_sink,
                         [this, onPicture = std::move(onPicture)](const QVideoFrame& frame) {
                             // A frame that arrives while the camera is inactive, or that cannot
                             // be converted, gives a null image and is dropped, so `onPicture`
                             // never gets an empty picture.
                             const QImage picture = m_camera.isActive() ? frame.toImage() : QImage();
                             if (!picture.isNull())
                                 onPicture(picture.convertToFormat(QImage::Format_RGB32));
                         });
    }
    ~DeviceCamera() override { m_camera.stop(); }

    void setRunning(bool running) override
    {
        // Remembered even during a pause: setRunning(true) then leaves the camera off, and the
        // pause handler calls again with this value when the app resumes.
        m_wanted = running;
        m_camera.setActive(running && !(Application::exists() && Application::instance().isPaused()));
    }
    /// Qt has already turned the pictures.
    int rotationAngle() const override { return 0; }

private:
    // Members are destroyed in reverse order, so the session goes before the camera and the sink
    // that it points to.
    QVideoSink m_sink;
    QCamera m_camera;
    QMediaCaptureSession m_session;
    bool m_wanted = false;
};

CameraDevice describe(const QCameraDevice& device)
{
    // A computer's camera does not say where it points, and it points at the user.
    CameraDevice described{device.description(), "webcam", device.position() != QCameraDevice::BackFace};
    // Each format adds an entry, so a size offered in several pixel formats can appear more than
    // once.
    for (const QCameraFormat& format : device.videoFormats())
        described.resolutions.push_back({format.resolution(), format.maxFrameRate()});
    return described;
}

class DesktopCameras : public Cameras {
public:
    List<CameraDevice> devices() const override
    {
        if (setting("source") == "test")
            return {TestCamera::device()};
        List<CameraDevice> devices;
        for (const QCameraDevice& device : realDevices())
            devices.push_back(describe(device));
        return devices;
    }

    std::unique_ptr<CameraFeed> open(const QString& name, OnPicture onPicture) override
    {
        // The test camera is opened whatever name is asked for. A rotation that is not a number
        // becomes 0.
        if (setting("source") == "test") {
            return std::make_unique<TestCamera>(QColor(setting("testColor")), setting("testRotation").toInt(),
                                                std::move(onPicture));
        }
        // An empty name takes the first camera. Names are the descriptions that devices() reports,
        // so of two cameras with the same description the first is opened.
        for (const QCameraDevice& device : realDevices()) {
            if (name.isEmpty() || device.description() == name)
                return std::make_unique<DeviceCamera>(device, std::move(onPicture));
        }
        return nullptr;
    }

private:
    static QString setting(const QString& name) { return Config::current().value("camera." + name).text(); }
    static QList<QCameraDevice> realDevices()
    {
        // Any value other than "device" lists no real cameras, and open() then returns null unless
        // the source is "test".
        return setting("source") == "device" ? QMediaDevices::videoInputs() : QList<QCameraDevice>();
    }
};

} // namespace

PROVIDE_SERVICE(Cameras, DesktopCameras);
