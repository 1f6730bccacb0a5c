#include "engine/scene/RenderingStore.h"

#include "engine/base/Log.h"
#include "engine/base/Sha256.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QScopeGuard>

#include <sys/mman.h>
#include <zlib.h>

namespace {

/// Raised whenever what a file holds, or how a drawing is rendered, changes.
constexpr int k_Format = 1;
constexpr char k_Magic[8] = {'V', 'B', 'P', 'I', 'X', 'E', 'L', 'S'};
constexpr QImage::Format k_PixelFormat = QImage::Format_ARGB32_Premultiplied;
constexpr qint64 k_MostBytes = 64 << 20;
/// What is left after pruning, so that the next run does not have to prune again.
constexpr qint64 k_PrunedBytes = k_MostBytes * 3 / 4;
/// A half-written file of another process may still be in use.
constexpr qint64 k_StaleSeconds = 3600;
constexpr char k_Suffix[] = ".pixels";

struct Header {
    char magic[sizeof k_Magic];
    quint32 width;
    quint32 height;
    quint32 bytesPerLine;
    quint32 checksum;
    char key[32];
};

quint32 checksumOf(const QImage& image)
{
    return quint32(crc32_z(0, image.constBits(), size_t(image.sizeInBytes())));
}

/// Leaves only this build's renderings of the program, and when they come to more than `k_MostBytes`, drops the least
/// recently used.
void prune(const QString& root, const QString& build)
{
    const QString program = build.section('-', 0, -2) + '-';
    for (const QFileInfo& other : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (other.fileName() != build && other.fileName().startsWith(program))
            QDir(other.absoluteFilePath()).removeRecursively();
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QFileInfoList renderings;
    qint64 total = 0;
    for (const QFileInfo& file : QDir(root + '/' + build).entryInfoList(QDir::Files, QDir::Time)) {
        if (file.fileName().endsWith(k_Suffix)) {
            renderings << file;
            total += file.size();
        } else if (file.lastModified().secsTo(now) > k_StaleSeconds) {
            QFile::remove(file.absoluteFilePath());
        }
    }
    if (total <= k_MostBytes)
        return;
    qint64 kept = 0;
    for (const QFileInfo& file : renderings) {
        if ((kept += file.size()) > k_PrunedBytes)
            QFile::remove(file.absoluteFilePath());
    }
}

} // namespace

QString RenderingStore::buildStamp()
{
    // Found once: the program does not change under a running process. The facts are few, so Qt's digest serves.
    static const QString stamp = [] {
        const QFileInfo program(QCoreApplication::applicationFilePath());
        const QString facts = QString("%1 %2 %3 %4 %5")
                                  .arg(k_Format)
                                  .arg(qVersion(), program.absoluteFilePath())
                                  .arg(program.size())
                                  .arg(program.lastModified().toMSecsSinceEpoch());
        return program.fileName() + '-' +
               QCryptographicHash::hash(facts.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    }();
    return stamp;
}

RenderingStore::RenderingStore(const QString& folder) : m_folder(folder + '/' + buildStamp())
{
    m_writer.setMaxThreadCount(1);
    m_writer.start([folder, build = QFileInfo(m_folder).fileName()] { prune(folder, build); });
}

RenderingStore::~RenderingStore()
{
    wait();
}

QByteArray RenderingStore::keyOf(const QByteArray& drawing, QSize pixels)
{
    return sha256({drawing, QString(" %1x%2").arg(pixels.width()).arg(pixels.height()).toUtf8()});
}

QString RenderingStore::pathOf(const QByteArray& key) const
{
    return m_folder + '/' + key.left(16).toHex() + k_Suffix;
}

QImage RenderingStore::read(const QByteArray& key, QSize pixels)
{
    QFile file(pathOf(key));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Header header;
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header ||
        memcmp(header.magic, k_Magic, sizeof k_Magic) != 0 || key != QByteArray(header.key, sizeof header.key) ||
        header.width != quint32(pixels.width()) || header.height != quint32(pixels.height()))
        return {};
    const qsizetype bytesPerLine = qsizetype(pixels.width()) * 4;
    const qint64 size = qint64(sizeof header) + bytesPerLine * pixels.height();
    if (header.bytesPerLine != quint32(bytesPerLine) || file.size() != size)
        return {};
    // The pixels are used where the file lies rather than copied into new memory; the image lets the file go with its
    // last copy, and one that is drawn on copies them first. A rendering is replaced by renaming a new file over it, so
    // what is mapped does not change under it.
    void* mapped = mmap(nullptr, size_t(size), PROT_READ, MAP_PRIVATE, file.handle(), 0);
    if (mapped == MAP_FAILED)
        return {};
    // The header at the start of the mapping tells its length, checked above against the file's.
    const auto unmap = [](void* start) {
        const auto* mappedHeader = static_cast<const Header*>(start);
        munmap(start, sizeof(Header) + size_t(mappedHeader->height) * mappedHeader->bytesPerLine);
    };
    const QImage image(static_cast<const uchar*>(mapped) + sizeof header, pixels.width(), pixels.height(), bytesPerLine,
                       k_PixelFormat, unmap, mapped);
    if (image.isNull()) {
        munmap(mapped, size_t(size));
        return {};
    }
    if (header.checksum != checksumOf(image))
        return {};
    // Pruning takes the least recently used first.
    m_writer.start([path = file.fileName()] {
        QFile used(path);
        if (used.open(QIODevice::ReadOnly))
            used.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    });
    return image;
}

void RenderingStore::write(const QByteArray& key, const QImage& image)
{
    if (image.format() != k_PixelFormat || image.isNull() || key.size() != sizeof(Header::key) || m_unwritable)
        return;
    const qint64 bytes = image.sizeInBytes();
    m_pendingBytes += bytes;
    m_writer.start([this, path = pathOf(key), key, image, bytes] {
        const auto done = qScopeGuard([&] { m_pendingBytes -= bytes; });
        Header header{};
        memcpy(header.magic, k_Magic, sizeof k_Magic);
        header.width = quint32(image.width());
        header.height = quint32(image.height());
        header.bytesPerLine = quint32(image.bytesPerLine());
        header.checksum = checksumOf(image);
        memcpy(header.key, key.constData(), sizeof header.key);

        QDir().mkpath(QFileInfo(path).path());
        QSaveFile file(path);
        const bool isWritten =
            file.open(QIODevice::WriteOnly) &&
            file.write(reinterpret_cast<const char*>(&header), sizeof header) == sizeof header &&
            file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) == image.sizeInBytes() &&
            file.commit();
        // The picture was drawn all the same; it will be drawn again next time.
        if (!isWritten && !m_unwritable.exchange(true))
            Log::warning("Could not keep a rendering in " + path + ": " + file.errorString());
    });
}

void RenderingStore::wait()
{
    m_writer.waitForDone();
}
