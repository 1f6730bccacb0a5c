/*
 * Turns a bundle's source folder into one zip, or into two with pictures at different scales. For
 * each variant a fresh Gatherer walks the index's assets, collects the named pictures and sounds
 * as archive files and rewrites their entries to archive paths. The rewritten index joins those
 * files before they are zipped. The paths of the files read are collected along the way, so that
 * the caller can tell what the result depends on.
 */
#include "tools/packer/Packer.h"

#include "engine/bundles/BundleFormat.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QSvgRenderer>

namespace packer {
namespace {

// Being noreturn lets locate end in a call to this without returning a value.
[[noreturn]] void fail(const QString& why)
{
    throw std::runtime_error(why.toStdString());
}

// An SVG is rendered straight at the wanted size and so stays sharp, while other formats are
// loaded and resampled. A file that cannot be read gives a null image, which addPicture notices
// when saving fails.
QImage drawn(const QString& path, const std::function<QSize(QSize)>& sizeFor)
{
    if (!path.endsWith(".svg")) {
        const QImage image(path);
        return image.scaled(sizeFor(image.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QSvgRenderer drawing(path);
    if (!drawing.isValid())
        return {};
    QImage image(sizeFor(drawing.defaultSize()), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, which would show through wherever the drawing is
    // transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

/// Copies an index, putting each picture and sound that it names into the archive and its path there in its place.
class Gatherer {
public:
    Gatherer(QString folder, Library library, double scale)
        : m_folder(std::move(folder)), m_library(std::move(library)), m_scale(scale)
    {
    }

    // Works depth first on copies and leaves the source index as it was. An object with a picture
    // or sound string is replaced whole, so its other keys, such as width, do not reach the packed
    // index. When both strings are present, picture wins.
    QJsonValue gather(const QJsonValue& value)
    {
        if (value.isArray()) {
            QJsonArray items;
            for (const QJsonValue& item : value.toArray())
                items.append(gather(item));
            return items;
        }
        if (!value.isObject())
            return value;
        QJsonObject table = value.toObject();
        if (value["picture"].isString())
            return QJsonObject{{"picture", addPicture(value["picture"].toString(), value["width"].toInt())}};
        if (value["sound"].isString())
            return QJsonObject{{"sound", addSound(value["sound"].toString())}};
        for (const QString& key : table.keys())
            table.insert(key, gather(table.value(key)));
        return table;
    }

    Files files;
    QStringList sources;

private:
    QString addPicture(const QString& id, int width)
    {
        // The path holds the width asked for, not the scaled one, so it is the same in each
        // variant. Two widths of one picture become two files.
        const QString path = "pictures/" + (width > 0 ? QString::number(width) + '/' : "") + id + ".png";
        if (files.contains(path))
            return path;
        const QString source = locate(id, m_library.pictures, {".svg", ".png", ".jpg"});
        // With scale 0.5 and width 200, a picture of 400 by 300 gets the factor 0.5 * 200 / 400 =
        // 0.25 and is drawn at 100 by 75. Without a width just the scale counts, giving 200 by
        // 150. The isEmpty test avoids a division by zero for an unreadable picture.
        const QImage image = drawn(source, [&](QSize own) {
            return own * (m_scale * (width > 0 && !own.isEmpty() ? static_cast<double>(width) / own.width() : 1));
        });
        // The PNG is written directly into a new map entry. If that fails, the exception abandons
        // the whole Gatherer, so the unfinished entry is not packed.
        QBuffer png(&files[path]);
        if (!image.save(&png, "PNG"))
            fail("cannot draw " + source);
        return path;
    }

    QString addSound(const QString& id)
    {
        const QString path = "sounds/" + id + ".wav";
        files.insert(path, readFile(locate(id, m_library.sounds, {".wav"})));
        return path;
    }

    QString locate(const QString& id, const QString& sharedFolder, const QStringList& suffixes)
    {
        // The folder is the outer loop, so a bundle's own .jpg is preferred to a shared .svg of
        // the same id; within a folder the order of the suffixes decides.
        for (const QString& folder : {m_folder, sharedFolder}) {
            for (const QString& suffix : suffixes) {
                if (const QString path = folder + '/' + id + suffix; QFile::exists(path))
                    return sources.emplace_back(path);
            }
        }
        fail('"' + id + "\" is neither in " + m_folder + " nor in " + sharedFolder);
    }

    const QString m_folder;
    const Library m_library;
    const double m_scale;
};

} // namespace

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read " + path);
    return file.readAll();
}

QJsonObject readIndex(const QString& folder)
{
    const QString path = folder + '/' + BundleFormat::k_IndexFile;
    QJsonParseError error;
    const QJsonDocument index = QJsonDocument::fromJson(readFile(path), &error);
    // A document that failed to parse has no "assets" either, so one test catches both cases and
    // the parser's error picks the message.
    if (!index["assets"].isObject())
        fail(path + ": " + (error.error ? error.errorString() : "\"assets\" is missing"));
    return index.object();
}

// Packing and publishing both take file names from here, which keeps them in step: "shop" gives
// "shop.sd" at half size and "shop.hd" at full size, or just "shop" without variants.
QMap<QString, double> variantsOf(const QString& name, const QJsonObject& index)
{
    if (index["variants"].toBool())
        return {{name + ".sd", 0.5}, {name + ".hd", 1}};
    return {{name, 1}};
}

Packed packFolder(const QString& folder, const Library& library)
{
    const QJsonObject index = readIndex(folder);
    const QMap<QString, double> variants = variantsOf(QDir(folder).dirName(), index);
    Packed packed;
    for (auto variant = variants.begin(); variant != variants.end(); ++variant) {
        Gatherer gatherer(folder, library, variant.value());
        // Just the assets are packed. Keys such as "dependencies" and "onLoad" stay in the source
        // index, where publish reads them.
        const QJsonObject packedIndex{{"assets", gatherer.gather(index["assets"])}};
        gatherer.files.insert(BundleFormat::k_IndexFile, QJsonDocument(packedIndex).toJson());
        packed.bundles.insert(variant.key(), zipOf(gatherer.files));
        packed.sources += gatherer.sources;
    }
    // Variants read the same source files, and a sound used twice is listed twice.
    packed.sources.removeDuplicates();
    return packed;
}

} // namespace packer
