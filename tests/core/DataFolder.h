// Files in the running app's data folder.
#pragma once

#include "engine/app/Config.h"
#include "engine/base/Error.h"

#include <QFile>

inline void writeDataFile(const QString& name, const QByteArray& content)
{
    QFile file(Config::current().dataPath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw Error("Cannot write " + name);
}

/// Empty when there is no such file.
inline QByteArray readDataFile(const QString& name)
{
    QFile file(Config::current().dataPath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
