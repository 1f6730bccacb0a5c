// Makes what the content host serves. The same input always gives the same bytes, so hashes change only with content.
// Every function throws std::runtime_error with a line for whoever runs the build.
#pragma once

#include <QJsonObject>
#include <QMap>
#include <QStringList>

namespace packer {

using Files = QMap<QString, QByteArray>;

QByteArray readFile(const QString& path);
QByteArray zipOf(const Files& files);

/// Where the pictures and sounds that an index names are looked for, after the bundle's own folder.
struct Library {
    QString pictures;
    QString sounds;
};

struct Packed {
    /// One bundle, or one for each variant, by file name.
    Files bundles;
    /// Every file that went into them.
    QStringList sources;
};

/// Packs the bundle that `folder` describes, and is named after.
Packed packFolder(const QString& folder, const Library& library);

/// The files that the host serves: the bundles, their manifest, the language package, and "catalogue.json", which
/// lists them for the login reply. `indexes` holds the source index of each bundle by its base name.
Files publish(const Files& bundles, const QMap<QString, QJsonObject>& indexes, const QByteArray& languageTable);

QJsonObject readIndex(const QString& folder);
/// The files that `packFolder` makes of a bundle with this name and index, each with the scale of its pictures.
QMap<QString, double> variantsOf(const QString& name, const QJsonObject& index);

} // namespace packer
