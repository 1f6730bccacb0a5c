/*
 * Reads and writes whole files, answering a failure with an empty result or a logged `false`.
 */
#include "engine/base/Files.h"

#include "engine/base/Log.h"

#include <QDir>
#include <QSaveFile>

std::optional<QByteArray> Files::read(const QString& path, qint64 most)
{
    QFile file(path);
    // The size is tested before anything is loaded.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > most)
        return std::nullopt;
    return file.readAll();
}

bool Files::write(const QString& path, const QByteArray& bytes, Readers readers)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // The order matters: permissions are narrowed before any byte is written, and a short write
    // stops the chain before `commit` replaces the old file.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         (readers == Readers::Anybody || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
                         file.write(bytes) == bytes.size() && file.commit();
    if (!written)
        Log::error("Could not write " + path + ": " + file.errorString());
    return written;
}
