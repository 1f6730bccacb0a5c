#include "engine/audio/AudioClipData.h"

#include "engine/base/Log.h"

#include <QFile>
#include <QHash>

namespace {

QString builtInPath(const QString& id)
{
    return ":/sounds/" + id + ".wav";
}

QHash<QString, std::weak_ptr<AudioClip::Data>>& livingClips()
{
    static QHash<QString, std::weak_ptr<AudioClip::Data>> clips;
    return clips;
}

std::shared_ptr<AudioClip::Data> enrol(AudioClip::Data data)
{
    auto shared = std::make_shared<AudioClip::Data>(std::move(data));
    livingClips().removeIf([](const auto& entry) { return entry.value().expired(); });
    livingClips().insert(shared->id, shared);
    return shared;
}

} // namespace

const std::shared_ptr<const Pcm>& AudioClip::Data::pcm()
{
    if (!decoded) {
        QFile file(builtInPath(id));
        std::optional<Pcm> read = Pcm::fromWav(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        if (!read)
            Log::defect("The sound \"" + id + "\" is not 16-bit PCM");
        decoded = std::make_shared<const Pcm>(std::move(read).value_or(Pcm()));
    }
    return decoded;
}

AudioClip::AudioClip(const QString& id) : m_data(livingClips().value(id).lock())
{
    if (m_data || id.isEmpty())
        return;
    if (QFile::exists(builtInPath(id)))
        m_data = enrol({id, id.section('/', -1)});
    else
        Log::defect("There is no sound \"" + id + '"');
}

bool AudioClip::exists(const QString& id)
{
    return !livingClips().value(id).expired() || QFile::exists(builtInPath(id));
}

AudioClip AudioClip::fromBytes(const QByteArray& wav, const QString& name)
{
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
    return m_data ? static_cast<int>(m_data->pcm()->samples.size()) : 0;
}

int AudioClip::sampleRate() const
{
    return m_data ? m_data->pcm()->sampleRate : 0;
}

float AudioClip::length() const
{
    return samples() > 0 ? static_cast<float>(samples()) / static_cast<float>(sampleRate()) : 0;
}
