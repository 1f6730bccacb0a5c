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
#include <QXmlStreamReader>

struct Sprite::Data {
    QString id;
    QString name;
    QSize size;
    /// Exactly one of these holds the picture: a drawing's SVG, a picture's encoded bytes, or its pixels.
    QByteArray drawing;
    QByteArray encoded;
    QImage image;
    /// The drawing's shapes, read when it is first rendered rather than shown from a kept rendering.
    std::unique_ptr<QSvgRenderer> shapes;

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

/// The size that the drawing's root states in plain numbers, read without the shapes; none when it states it otherwise.
QSize declaredSize(const QByteArray& drawing)
{
    QXmlStreamReader reader(drawing);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("svg"))
        return {};
    const auto pixels = [&](const char* name) {
        bool isNumber = false;
        const int value = reader.attributes().value(name).toInt(&isNumber);
        return isNumber ? value : 0;
    };
    return {pixels("width"), pixels("height")};
}

/// The format of encoded bytes that a sprite takes, by their signature; null for any other.
const char* encodingOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG"))
        return "png";
    return bytes.startsWith("\xFF\xD8") ? "jpeg" : nullptr;
}

/// Reads a picture of a known format. Left to guess, Qt would first load every image plugin to ask each whether it
/// knows the bytes better, also when it was told their format.
template <class Read> auto readAs(QIODevice* device, const char* format, Read read)
{
    QImageReader reader(device, format);
    reader.setAutoDetectImageFormat(false);
    return read(reader);
}

QImage decoded(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return readAs(&buffer, encodingOf(bytes), [](QImageReader& reader) { return reader.read(); });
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
        data->drawing = Files::read(path).value_or(QByteArray());
        data->size = declaredSize(data->drawing);
        if (data->size.isEmpty()) {
            data->shapes = std::make_unique<QSvgRenderer>(data->drawing);
            data->size = data->shapes->defaultSize();
        }
    } else {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            data->image = readAs(&file, "png", [](QImageReader& reader) { return reader.read(); });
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
    if (data.drawing.isEmpty()) {
        const QImage whole = data.image.isNull() ? decoded(data.encoded) : data.image;
        return whole.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(whole.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (!data.shapes)
        data.shapes = std::make_unique<QSvgRenderer>(data.drawing);
    data.shapes->render(&painter);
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
    const char* encoding = encodingOf(bytes);
    if (!encoding)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    const QSize size = readAs(&buffer, encoding, [](QImageReader& reader) { return reader.size(); });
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
    return rendering(pixels, true);
}

QImage Sprite::renderOnce(QSize pixels) const
{
    return rendering(pixels, false);
}

QImage Sprite::rendering(QSize pixels, bool keep) const
{
    if (!m_data || pixels.isEmpty())
        return {};
    // Pictures made in memory, such as a camera's, come and go too fast to be worth keeping.
    if (!m_data->image.isNull() && m_data->id.startsWith("memory:"))
        return pixels == m_data->size ? m_data->image : rendered(*m_data, pixels);

    const QString key = QString("%1 %2x%3").arg(m_data->id).arg(pixels.width()).arg(pixels.height());
    if (const QImage* kept = library().renderings.object(key))
        return *kept;
    RenderingStore* store = isDrawing() ? library().store.get() : nullptr;
    const QByteArray storeKey = store ? RenderingStore::keyOf(m_data->drawing, pixels) : QByteArray();
    QImage image = store ? store->read(storeKey, pixels) : QImage();
    if (image.isNull()) {
        image = rendered(*m_data, pixels);
        if (store)
            store->write(storeKey, image);
    }
    if (keep)
        library().renderings.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

bool Sprite::isDrawing() const
{
    return m_data && !m_data->drawing.isEmpty();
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
