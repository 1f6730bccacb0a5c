/*
 * Serves files from the content folder beside the program, with overrides taking precedence over
 * what is on disk.
 */
#include "sandbox/http/ContentHost.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace sandbox {
namespace {

QByteArray contentType(const QString& path)
{
    static const QMap<QString, QByteArray> types{{"json", "application/json"}, {"png", "image/png"},
                                                 {"jpg", "image/jpeg"},        {"svg", "image/svg+xml"},
                                                 {"txt", "text/plain"},        {"zip", "application/zip"}};
    // The lookup uses the text after the last dot and is case-sensitive, so "a.PNG" gets the
    // fallback type.
    return types.value(QFileInfo(path).suffix(), "application/octet-stream");
}

} // namespace

ContentHost::ContentHost(Sandbox&) : m_folder(QCoreApplication::applicationDirPath() + "/content") {}

HttpResponse ContentHost::read(const QString& path) const
{
    if (m_overrides.contains(path))
        return {200, m_overrides.value(path), contentType(path)};

    // Compared after ".." and links are resolved.
    const QString root = QFileInfo(m_folder).canonicalFilePath();
    const QString resolved = path.contains(QChar::Null) ? "" : QFileInfo(m_folder + '/' + path).canonicalFilePath();
    QFile file(resolved);
    // The slash after the root keeps out siblings such as "content2". An empty root has to be
    // ruled out, since the prefix would then be "/", which fits every absolute Unix path. A
    // missing file resolves to an empty path and fails here too.
    if (root.isEmpty() || !resolved.startsWith(root + '/') || !QFileInfo(file).isFile() || !file.open(QFile::ReadOnly))
        return {404, "There is no such file.\n", "text/plain"};
    return {200, file.readAll(), contentType(path)};
}

} // namespace sandbox
