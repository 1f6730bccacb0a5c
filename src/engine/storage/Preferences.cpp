/*
 * Serves the free functions from one `PreferenceFile` kept as an application service. Every
 * function fetches it through `file()`; the getters go through `valueOr`, which checks the stored
 * kind, and the setters change only memory. The service itself ties `save` to the pause and
 * shutdown events.
 */
#include "engine/storage/Preferences.h"

#include "engine/app/AppService.h"
#include "engine/storage/PreferenceFile.h"

namespace {

class AppPreferences : public QObject, public PreferenceFile {
public:
    // The base loads the file before the listeners are added, so a save they trigger finds the
    // entries in place.
    explicit AppPreferences(Application& application) : PreferenceFile(application.config().dataPath("preferences"))
    {
        application.onShutdown.add(this, [this] { save(); });
        application.onPauseChanged.add(this, [this](bool paused) {
            if (paused)
                save();
        });
    }
    /// For what was set by a listener of the shutdown itself.
    ~AppPreferences() override { save(); }
};

PreferenceFile& file()
{
    return appService<AppPreferences>();
}

template <class T> T valueOr(const QString& key, const T& fallback)
{
    // A missing key gives a null pointer, which `std::get_if` answers with null, just as it does a
    // wrong kind. Nothing is converted: a stored int 3 asked for as a float gives the fallback.
    const T* value = std::get_if<T>(file().find(key));
    return value ? *value : fallback;
}

} // namespace

int Preferences::getInt(const QString& key, int fallback)
{
    return valueOr(key, fallback);
}

float Preferences::getFloat(const QString& key, float fallback)
{
    return valueOr(key, fallback);
}

QString Preferences::getString(const QString& key, const QString& fallback)
{
    return valueOr(key, fallback);
}

void Preferences::setInt(const QString& key, int value)
{
    file().set(key, value);
}

void Preferences::setFloat(const QString& key, float value)
{
    file().set(key, value);
}

void Preferences::setString(const QString& key, const QString& value)
{
    file().set(key, value);
}

bool Preferences::has(const QString& key)
{
    return file().find(key) != nullptr;
}

void Preferences::remove(const QString& key)
{
    file().remove(key);
}

void Preferences::clear()
{
    file().clear();
}

void Preferences::save()
{
    file().save();
}
