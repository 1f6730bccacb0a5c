/*
 * Builds the set of files to serve from bundles that are already packed. One pass over the bundles
 * fills both the manifest, with hashes and dependencies, and the list for the catalogue. The
 * manifest is then wrapped as a bundle itself, and the language table is padded and named after
 * its content. The bundles pass through unchanged.
 */
#include "tools/packer/Packer.h"

#include "engine/bundles/BundleFormat.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace packer {
namespace {

// Serves both as the manifest bundle's file name and as the catalogue's platform, so the two
// agree.
const QString k_Platform = "Android";

/// The app takes a shorter package for a broken download.
QByteArray paddedToPackageLength(QByteArray table)
{
    constexpr qsizetype k_ShortestPackage = 150'001;
    // Whole lines are added until the minimum is reached, and a table that is long enough stays
    // untouched. The filler is constant, so equal tables keep equal hashes.
    while (table.size() < k_ShortestPackage)
        table += "// This line makes the package long enough to be taken for a whole one.\n";
    return table;
}

QByteArray manifestBundle(const QJsonObject& entries)
{
    const QJsonObject manifest{{"data", QJsonObject{{"bundles", entries}}}};
    const QJsonObject index{{"assets", QJsonObject{{BundleFormat::k_ManifestAsset, manifest}}}};
    return zipOf({{BundleFormat::k_IndexFile, QJsonDocument(index).toJson()}});
}

} // namespace

Files publish(const Files& bundles, const QMap<QString, QJsonObject>& indexes, const QByteArray& languageTable)
{
    QJsonObject manifest;
    QJsonArray listed;
    for (auto bundle = bundles.begin(); bundle != bundles.end(); ++bundle) {
        // "shop.sd" and "shop.hd" both look up "shop", so a base name must not contain a dot. A
        // bundle without an index gets no dependencies and onLoad false.
        const QJsonObject index = indexes.value(bundle.key().section('.', 0, 0));
        manifest.insert(bundle.key(), QJsonObject{{"hash", BundleFormat::hashOf(bundle.value())},
                                                  {"dependencies", index["dependencies"].toArray()}});
        listed.append(QJsonObject{{"name", bundle.key()}, {"onLoad", index["onLoad"].toBool()}});
    }

    // A file that the app has is never fetched again, so new texts need a new name.
    const QByteArray package = paddedToPackageLength(languageTable);
    // Hashed after padding, so the name follows the exact bytes that are served.
    const QString packageName = "languages_" + BundleFormat::hashOf(package).first(8) + ".txt";
    const QJsonObject catalogue{{"platform", k_Platform}, {"bundles", listed}, {"languages", packageName}};

    Files files = bundles;
    files.insert(k_Platform, manifestBundle(manifest));
    files.insert(packageName, package);
    files.insert("catalogue.json", QJsonDocument(catalogue).toJson());
    return files;
}

} // namespace packer
