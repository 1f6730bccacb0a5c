#include "engine/widgets/LabelStore.h"

#include "engine/base/Log.h"
#include "engine/base/Sha256.h"
#include "engine/scene/RenderingStore.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QThreadPool>

#include <fontconfig/fontconfig.h>

#include <cmath>

namespace LabelStore {

size_t qHash(const Key& key, size_t seed)
{
    return qHashMulti(seed, key.text, key.family, key.weight, key.size, key.lineHeight, key.width, key.plain, key.wrap,
                      key.capitals);
}

static QDataStream& operator<<(QDataStream& stream, const Key& key)
{
    return stream << key.text << key.family << qint32(key.weight) << double(key.size) << double(key.lineHeight)
                  << double(key.width) << key.plain << key.wrap << key.capitals;
}

static QDataStream& operator>>(QDataStream& stream, Key& key)
{
    qint32 weight = 0;
    double size = 0;
    double lineHeight = 0;
    double width = 0;
    stream >> key.text >> key.family >> weight >> size >> lineHeight >> width >> key.plain >> key.wrap >> key.capitals;
    key.weight = weight;
    key.size = size;
    key.lineHeight = lineHeight;
    key.width = width;
    return stream;
}

namespace {

/// Raised whenever what the file holds, or how a text is measured or drawn, changes.
constexpr quint32 k_Format = 1;
constexpr quint32 k_Magic = 0x56424c4d;
constexpr qsizetype k_MostKept = 4096;
constexpr char k_Suffix[] = ".labels";
/// Labels whose texts change fast, such as a countdown, may be drawn faster than the disk takes them: beyond this,
/// a picture is not kept, and is drawn again in the next run.
constexpr qint64 k_MostPendingBytes = 4 << 20;

QByteArray factsOf(const QString& path)
{
    const QFileInfo info(path);
    return info.absoluteFilePath().toUtf8() + ' ' + QByteArray::number(info.size()) + ' ' +
           QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\n';
}

/// The font files that text may be laid out with, and the configuration that picks among them, by their paths, sizes
/// and times: with others, a text may measure and look otherwise.
QByteArray fontsStamp()
{
    QByteArray facts;
    FcConfig* config = FcConfigGetCurrent();
    if (FcStrList* files = config ? FcConfigGetConfigFiles(config) : nullptr) {
        while (const FcChar8* file = FcStrListNext(files))
            facts += factsOf(QString::fromUtf8(reinterpret_cast<const char*>(file)));
        FcStrListDone(files);
    }
    for (const FcSetName set : {FcSetSystem, FcSetApplication}) {
        const FcFontSet* fonts = config ? FcConfigGetFonts(config, set) : nullptr;
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
                continue;
            facts += factsOf(QString::fromUtf8(reinterpret_cast<const char*>(file)));
        }
    }
    return sha256(facts);
}

bool isSound(const QSizeF& size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() >= 0 && size.height() >= 0;
}

/// Where a kept picture goes, and its size in pixels, which its file must have.
struct Placement {
    QRectF place;
    QSize pixels;
};

bool isSound(const Placement& placement)
{
    constexpr int k_LongestSide = 8192;
    const QRectF& place = placement.place;
    return std::isfinite(place.x()) && std::isfinite(place.y()) && isSound(place.size()) &&
           placement.pixels.width() > 0 && placement.pixels.height() > 0 && placement.pixels.width() <= k_LongestSide &&
           placement.pixels.height() <= k_LongestSide;
}

struct State {
    QHash<Key, QSizeF> kept;
    QHash<QByteArray, Placement> placements;
    std::unique_ptr<RenderingStore> pictures;
    QString path;
    QByteArray stamp;
    /// Whether the file has been read: not before the first measure, since finding the fonts takes a while.
    bool loaded = false;
    /// Whether something was measured or drawn that the file does not hold yet.
    bool unsaved = false;
    bool savePosted = false;
    /// One writing of the table at a time: what is measured meanwhile goes into the next.
    bool isSaving = false;
    /// One thread, so that one writing never overtakes another.
    QThreadPool writer;

    State() { writer.setMaxThreadCount(1); }
};

State& state()
{
    static State state;
    return state;
}

QDataStream& operator<<(QDataStream& stream, const Placement& placement)
{
    return stream << placement.place << placement.pixels;
}

QDataStream& operator>>(QDataStream& stream, Placement& placement)
{
    return stream >> placement.place >> placement.pixels;
}

/// A count and that many entries, each sound, as `writeEntries` puts them; nothing from a table cut short or damaged.
template <class K, class V> std::optional<QHash<K, V>> readTable(QDataStream& stream)
{
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count > k_MostKept)
        return std::nullopt;
    QHash<K, V> table;
    table.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        K key;
        V value;
        stream >> key >> value;
        if (stream.status() != QDataStream::Ok || !isSound(value))
            return std::nullopt;
        table.insert(key, value);
    }
    return table;
}

template <class K, class V> void writeEntries(QDataStream& stream, const QHash<K, V>& table)
{
    stream << quint32(table.size());
    for (auto at = table.cbegin(); at != table.cend(); ++at)
        stream << at.key() << at.value();
}

void load(State& store)
{
    store.stamp = fontsStamp();
    store.pictures = std::make_unique<RenderingStore>(QFileInfo(store.path).path());
    // What other builds of this program left is of no use to any.
    const QFileInfo own(store.path);
    const QString program = own.completeBaseName().section('-', 0, -2) + '-';
    for (const QFileInfo& other : own.dir().entryInfoList({program + '*' + k_Suffix}, QDir::Files)) {
        if (other.fileName() != own.fileName())
            QFile::remove(other.absoluteFilePath());
    }

    QFile file(store.path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint32 format = 0;
    QByteArray stamp;
    stream >> magic >> format >> stamp;
    if (stream.status() != QDataStream::Ok || magic != k_Magic || format != k_Format || stamp != store.stamp)
        return;
    std::optional<QHash<Key, QSizeF>> kept = readTable<Key, QSizeF>(stream);
    std::optional<QHash<QByteArray, Placement>> placements =
        kept ? readTable<QByteArray, Placement>(stream) : std::nullopt;
    if (!placements || !stream.atEnd())
        return;
    store.kept = std::move(*kept);
    store.placements = std::move(*placements);
}

void writeTable(const QString& path, const QByteArray& stamp, const QHash<Key, QSizeF>& kept,
                const QHash<QByteArray, Placement>& placements)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Log::warning("Could not keep the labels' measures in " + path + ": " + file.errorString());
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_6_4);
    stream << k_Magic << k_Format << stamp;
    writeEntries(stream, kept);
    writeEntries(stream, placements);
    if (stream.status() != QDataStream::Ok || !file.commit())
        Log::warning("Could not keep the labels' measures in " + path + ": " + file.errorString());
}

void postSave();

void save()
{
    State& store = state();
    store.savePosted = false;
    if (!store.unsaved || store.path.isEmpty() || store.isSaving)
        return;
    store.unsaved = false;
    store.isSaving = true;
    store.writer.start([path = store.path, stamp = store.stamp, kept = store.kept, placements = store.placements] {
        writeTable(path, stamp, kept, placements);
        if (QCoreApplication* application = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(application, [] {
                state().isSaving = false;
                if (state().unsaved)
                    postSave();
            });
        }
    });
}

/// Once the work at hand is done, so that what one screen measured and drew goes into one writing.
void postSave()
{
    State& store = state();
    if (store.path.isEmpty() || store.savePosted || !QCoreApplication::instance())
        return;
    store.savePosted = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &save, Qt::QueuedConnection);
}

void loadOnce(State& store)
{
    if (!std::exchange(store.loaded, true) && !store.path.isEmpty())
        load(store);
}

} // namespace

QSizeF measured(const Key& key, const std::function<QSizeF()>& layOut)
{
    State& store = state();
    loadOnce(store);
    if (const auto found = store.kept.constFind(key); found != store.kept.cend())
        return found.value();
    if (store.kept.size() >= k_MostKept)
        store.kept.clear();
    const QSizeF size = store.kept.insert(key, layOut()).value();
    store.unsaved = true;
    postSave();
    return size;
}

Picture drawn(const QByteArray& facts, const std::function<Picture()>& draw)
{
    State& store = state();
    if (store.path.isEmpty())
        return draw();
    loadOnce(store);
    const QByteArray key = RenderingStore::keyOf(facts + store.stamp, {});
    if (const auto found = store.placements.constFind(key); found != store.placements.cend()) {
        const QImage image = store.pictures->read(key, found->pixels);
        if (!image.isNull())
            return {image, found->place};
    }
    Picture picture = draw();
    if (picture.image.isNull())
        return picture;
    if (store.placements.size() >= k_MostKept)
        store.placements.clear();
    if (store.pictures->pendingBytes() > k_MostPendingBytes)
        return picture;
    store.placements.insert(key, {picture.place, picture.image.size()});
    store.pictures->write(key, picture.image);
    store.unsaved = true;
    postSave();
    return picture;
}

void keepIn(const QString& folder)
{
    State& store = state();
    store.writer.waitForDone();
    store.isSaving = false;
    if (store.unsaved && !store.path.isEmpty())
        writeTable(store.path, store.stamp, store.kept, store.placements);
    store.pictures.reset();
    store.kept.clear();
    store.placements.clear();
    store.unsaved = false;
    store.path.clear();
    store.loaded = true;
    if (folder.isEmpty())
        return;
    store.path = folder + '/' + RenderingStore::buildStamp() + k_Suffix;
    store.loaded = false;
}

void wait()
{
    state().writer.waitForDone();
    if (state().pictures)
        state().pictures->wait();
}

qsizetype count()
{
    return state().kept.size();
}

} // namespace LabelStore
