#include "engine/scene/Sprite.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/RenderingStore.h"

#include <QBuffer>
#include <QCache>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

struct Sprite::Data {
    QString id;
    QString name;
    QSize size;
    /// Exactly one of these holds the picture.
    std::unique_ptr<QSvgRenderer> drawing;
    /// What the drawing was made from.
    QByteArray source;
    QByteArray encoded;
    QImage image;

    ~Data();
};

namespace {

constexpr int k_LongestSide = 8192;
constexpr qint64 k_MostPixels = 4096 * 4096;
constexpr qint64 k_LargestFile = 32 << 20;
constexpr qsizetype k_RenderingsKept = 24 << 20;

struct Library {
    QHash<QString, std::weak_ptr<Sprite::Data>> living;
    QCache<QString, QImage> renderings{k_RenderingsKept};
    /// Built-in pictures are parsed once.
    QHash<QString, std::shared_ptr<Sprite::Data>> builtIn;
    qint64 lastNumber = 0;
    /// Renderings of built-in drawings, between runs.
    std::unique_ptr<RenderingStore> store;
};

// Never destroyed, since statics elsewhere may hold sprites.
Library& library()
{
    static Library& library = *new Library;
    return library;
}

QString builtInPath(const QString& id)
{
    for (const char* suffix : {".svg", ".png"}) {
        if (const QString path = ":/pictures/" + id + suffix; QFile::exists(path))
            return path;
    }
    return {};
}

std::shared_ptr<Sprite::Data> loadBuiltIn(const QString& id)
{
    const QString path = builtInPath(id);
    if (path.isEmpty())
        return nullptr;
    const auto data = std::make_shared<Sprite::Data>();
    data->id = id;
    data->name = id.section('/', -1);
    if (path.endsWith(".svg")) {
        data->source = Files::read(path).value_or(QByteArray());
        data->drawing = std::make_unique<QSvgRenderer>(data->source);
        data->size = data->drawing->defaultSize();
    } else {
        data->image.load(path);
        data->size = data->image.size();
    }
    return library().builtIn[id] = data;
}

std::shared_ptr<Sprite::Data> makeLiving(const QString& name, QSize size)
{
    const auto data = std::make_shared<Sprite::Data>();
    data->id = "memory:" + QString::number(++library().lastNumber);
    data->name = name;
    data->size = size;
    library().living.insert(data->id, data);
    return data;
}

QImage rendered(Sprite::Data& data, QSize pixels)
{
    if (!data.drawing) {
        const QImage whole = data.image.isNull() ? QImage::fromData(data.encoded) : data.image;
        return whole.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(whole.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    data.drawing->render(&painter);
    return image;
}

} // namespace

Sprite::Data::~Data()
{
    library().living.remove(id);
}

Sprite::Sprite(const QString& id)
{
    if (id.isEmpty())
        return;
    m_data = library().living.value(id).lock();
    if (!m_data)
        m_data = library().builtIn.value(id);
    if (!m_data)
        m_data = loadBuiltIn(id);
    if (!m_data)
        Log::defect("There is no picture \"" + id + '"');
}

bool Sprite::exists(const QString& id)
{
    return library().living.contains(id) || !builtInPath(id).isEmpty();
}

Sprite Sprite::fromImage(const QImage& image, const QString& name)
{
    Sprite sprite;
    if (!image.isNull()) {
        sprite.m_data = makeLiving(name, image.size());
        sprite.m_data->image = image;
    }
    return sprite;
}

// Only the header is read now. The pixels are decoded when they are shown, and kept only at the size shown.
Sprite Sprite::fromBytes(const QByteArray& bytes, const QString& name)
{
    const bool isPng = bytes.startsWith("\x89PNG");
    if (!isPng && !bytes.startsWith("\xFF\xD8"))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    const QSize size = QImageReader(&buffer, isPng ? "png" : "jpeg").size();
    if (size.isEmpty() || std::max(size.width(), size.height()) > k_LongestSide ||
        qint64(size.width()) * size.height() > k_MostPixels)
        return {};

    Sprite sprite;
    sprite.m_data = makeLiving(name, size);
    sprite.m_data->encoded = bytes;
    return sprite;
}

Sprite Sprite::fromFile(const QString& path)
{
    QFile file(path);
    if (file.size() > k_LargestFile || !file.open(QIODevice::ReadOnly))
        return {};
    return fromBytes(file.readAll(), QFileInfo(path).completeBaseName());
}

QString Sprite::id() const
{
    return m_data ? m_data->id : QString();
}

QString Sprite::name() const
{
    return m_data ? m_data->name : QString();
}

QSize Sprite::size() const
{
    return m_data ? m_data->size : QSize(0, 0);
}

QImage Sprite::render(QSize pixels) const
{
    if (!m_data || pixels.isEmpty())
        return {};
    // Pictures made in memory, such as a camera's, come and go too fast to be worth keeping.
    if (!m_data->image.isNull() && m_data->id.startsWith("memory:"))
        return pixels == m_data->size ? m_data->image : rendered(*m_data, pixels);

    const QString key = QString("%1 %2x%3").arg(m_data->id).arg(pixels.width()).arg(pixels.height());
    if (const QImage* kept = library().renderings.object(key))
        return *kept;
    RenderingStore* store = m_data->drawing ? library().store.get() : nullptr;
    const QByteArray storeKey = store ? RenderingStore::keyOf(m_data->source, pixels) : QByteArray();
    QImage image = store ? store->read(storeKey, pixels) : QImage();
    if (image.isNull()) {
        image = rendered(*m_data, pixels);
        if (store)
            store->write(storeKey, image);
    }
    library().renderings.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

bool Sprite::isDrawing() const
{
    return m_data && m_data->drawing;
}

void Sprite::releaseUnused()
{
    // A rendering that a widget still shows is shared with it.
    for (const QString& key : library().renderings.keys()) {
        if (library().renderings.object(key)->isDetached())
            library().renderings.remove(key);
    }
}

void Sprite::keepRenderingsIn(const QString& folder)
{
    library().store.reset();
    if (!folder.isEmpty())
        library().store = std::make_unique<RenderingStore>(folder);
}
