/*
 * Clips are handles to shared data, found again by id through a table of weak pointers. Built-in
 * sounds are entered without samples and read from their WAV file on demand; sounds from bytes
 * carry their samples from the start. Both kinds deliver them through Data::pcm, which also fills
 * in the count and rate that the getters report.
 */
#include "engine/audio/AudioClipData.h"

#include "engine/base/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

QString builtInPath(const QString& id)
{
    return builtInSoundFolder() + '/' + id + ".wav";
}

// Refusing ".." keeps an id from naming a file outside the sound folder.
bool isBuiltIn(const QString& id)
{
    return !id.contains("..") && QFileInfo(builtInPath(id)).isFile();
}

// Weak, so the table keeps no clip alive. Finding the living data again is also what makes two
// clips of one id equal, since equality compares the pointers.
QHash<QString, std::weak_ptr<AudioClip::Data>>& livingClips()
{
    static QHash<QString, std::weak_ptr<AudioClip::Data>> clips;
    return clips;
}

std::shared_ptr<AudioClip::Data> enrol(AudioClip::Data data)
{
    auto shared = std::make_shared<AudioClip::Data>(std::move(data));
    // Swept at each entry, so dead ids do not pile up.
    livingClips().removeIf([](const auto& entry) { return entry.value().expired(); });
    livingClips().insert(shared->id, shared);
    return shared;
}

} // namespace

std::shared_ptr<const Pcm> AudioClip::Data::pcm()
{
    std::shared_ptr<const Pcm> pcm = loaded ? loaded : decoded.lock();
    if (!pcm) {
        // Read when decoded, and let go: the samples are what is kept while the sound plays.
        QFile file(builtInPath(id));
        const QByteArray wav = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        std::optional<Pcm> read = Pcm::fromWav(wav);
        if (!read)
            Log::defect("The sound \"" + id + "\" is not 16-bit PCM");
        // An unreadable file yields an empty Pcm instead of null: the sound has no samples, and a
        // voice playing it has ended at once.
        pcm = std::make_shared<const Pcm>(std::move(read).value_or(Pcm()));
        // Held weakly: the samples go when the last holder of the returned pointer, such as a
        // voice, lets go.
        decoded = pcm;
    }
    samples = static_cast<int>(pcm->samples.size());
    sampleRate = pcm->sampleRate;
    return pcm;
}

// The table is asked first, which is the only way to find ids like "loaded:1" that have no file.
AudioClip::AudioClip(const QString& id) : m_data(livingClips().value(id).lock())
{
    if (m_data || id.isEmpty())
        return;
    if (isBuiltIn(id))
        m_data = enrol({id, id.section('/', -1)});
    else
        Log::defect("There is no sound \"" + id + '"');
}

QString builtInSoundFolder()
{
    return QCoreApplication::applicationDirPath() + "/sounds";
}

bool AudioClip::exists(const QString& id)
{
    return !livingClips().value(id).expired() || isBuiltIn(id);
}

AudioClip AudioClip::fromBytes(const QByteArray& wav, const QString& name)
{
    // Numbers are not reused, so an old id cannot come to mean a newer clip. Reading the same
    // bytes twice gives two unequal clips.
    static int made = 0;
    AudioClip clip;
    if (std::optional<Pcm> pcm = Pcm::fromWav(wav))
        clip.m_data = enrol({"loaded:" + QString::number(++made), name, std::make_shared<const Pcm>(std::move(*pcm))});
    return clip;
}

QString AudioClip::id() const
{
    return m_data ? m_data->id : QString();
}

QString AudioClip::name() const
{
    return m_data ? m_data->name : QString();
}

int AudioClip::samples() const
{
    // Tests whether the count is known, not whether it is zero: an unreadable sound has a known
    // count of 0 and is not read again for it.
    if (m_data && !m_data->samples)
        m_data->pcm();
    return m_data ? *m_data->samples : 0;
}

int AudioClip::sampleRate() const
{
    if (m_data && !m_data->samples)
        m_data->pcm();
    return m_data ? m_data->sampleRate : 0;
}

float AudioClip::length() const
{
    // An empty sound has a rate of 0 as well, so the test avoids dividing by it. 22,050 samples at
    // 44,100 Hz give 0.5.
    return samples() > 0 ? static_cast<float>(samples()) / static_cast<float>(sampleRate()) : 0;
}

bool AudioClip::isDecoded() const
{
    return m_data && (m_data->loaded || !m_data->decoded.expired());
}
