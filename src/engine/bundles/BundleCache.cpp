/*
 * Keeps each bundle name's downloads in a folder of their own, in files named after the content
 * hash. Storing clears the folder before writing, and reading hashes the bytes again, so a copy
 * that no longer fits its file name is removed and not returned.
 */
#include "engine/bundles/BundleCache.h"

#include "engine/app/Config.h"
#include "engine/base/Files.h"
#include "engine/bundles/BundleFormat.h"

#include <QDir>
#include <QUrl>

namespace {

/// Names and hashes come from the server, so nothing in them may count as a step of a path.
QString escaped(const QString& text)
{
    // Dots are normally left as they are, so they are listed explicitly: "../x" becomes
    // "%2E%2E%2Fx", a single file name.
    return QUrl::toPercentEncoding(text, {}, ".");
}

QString folderOf(const QString& name)
{
    return Config::current().dataPath("bundles/" + escaped(name) + ".versions");
}

QString pathOf(const QString& name, const QString& hash)
{
    return folderOf(name) + '/' + escaped(hash);
}

} // namespace

std::optional<QByteArray> BundleCache::read(const QString& name, const QString& hash)
{
    std::optional<QByteArray> zip = Files::read(pathOf(name, hash));
    if (zip && BundleFormat::hashOf(*zip) != hash) {
        remove(name, hash);
        return std::nullopt;
    }
    return zip;
}

void BundleCache::store(const QString& name, const QByteArray& zip)
{
    removeAll(name);
    Files::write(pathOf(name, BundleFormat::hashOf(zip)), zip);
}

List<QString> BundleCache::versions(const QString& name)
{
    // Escaping leaves hexadecimal digits unchanged, so these file names are the hashes themselves.
    const QStringList files = QDir(folderOf(name)).entryList(QDir::Files);
    return {files.begin(), files.end()};
}

bool BundleCache::remove(const QString& name, const QString& hash)
{
    return QFile::remove(pathOf(name, hash));
}

bool BundleCache::removeAll(const QString& name)
{
    // A folder that does not exist counts as success.
    return QDir(folderOf(name)).removeRecursively();
}
