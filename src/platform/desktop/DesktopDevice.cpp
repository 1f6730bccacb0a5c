#include "engine/app/Application.h"
#include "engine/base/Files.h"
#include "platform/Device.h"

#include <QQuickWindow>
#include <QSysInfo>
#include <QUuid>

#include <unistd.h>

namespace {

/// The computer, passing for a phone whose screen is the window. The settings "device.id", "device.locale",
/// "device.memoryMb" and "device.videoMemoryMb" make it pass for another.
class DesktopDevice : public Device {
public:
    /// Each data folder is a phone of its own. The id is not among the preferences, which signing out wipes.
    QString uniqueId() const override
    {
        if (const QString given = setting("id").text(); !given.isEmpty())
            return given;
        const QString path = Config::current().dataPath("device-id");
        QByteArray id = Files::read(path).value_or(QByteArray()).trimmed();
        if (id.isEmpty()) {
            id = m_newId;
            Files::write(path, id);
        }
        return QString::fromUtf8(id);
    }

    QString model() const override { return "Desktop " + QSysInfo::currentCpuArchitecture(); }
    QString operatingSystem() const override { return QSysInfo::prettyProductName(); }

    int systemMemoryMb() const override
    {
        const qint64 bytes = qint64(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
        return setting("memoryMb").tryInt().value_or(static_cast<int>(bytes >> 20));
    }
    /// Qt cannot tell, so it is taken to be a share of the system's memory, as on a phone.
    int videoMemoryMb() const override { return setting("videoMemoryMb").tryInt().value_or(systemMemoryMb() / 2); }

    QLocale::Language language() const override { return locale().language(); }
    QString region() const override { return QLocale::territoryToCode(locale().territory()); }

    QSize screenSize() const override
    {
        const QQuickWindow& window = Application::instance().window();
        return window.size() * window.effectiveDevicePixelRatio();
    }
    QRect safeArea() const override { return {QPoint(), screenSize()}; }
    QVector3D acceleration() const override { return {}; }

    /// Only remembered: a window has no business keeping a whole desktop awake.
    void setKeepScreenOn(bool keepOn) override { m_keepsScreenOn = keepOn; }
    bool keepsScreenOn() const override { return m_keepsScreenOn; }

private:
    static Value setting(const QString& name) { return Config::current().value("device." + name); }
    static QLocale locale()
    {
        const QString given = setting("locale").text();
        return given.isEmpty() ? QLocale::system() : QLocale(given);
    }

    const QByteArray m_newId = QUuid::createUuid().toByteArray(QUuid::Id128);
    bool m_keepsScreenOn = false;
};

} // namespace

PROVIDE_SERVICE(Device, DesktopDevice);
