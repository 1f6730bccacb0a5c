// Files in the running app's data folder.
#pragma once

#include "engine/app/Config.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"

inline void writeDataFile(const QString& name, const QByteArray& content)
{
    if (!Files::write(Config::current().dataPath(name), content))
        throw Error("Cannot write " + name);
}

/// Empty when there is no such file.
inline QByteArray readDataFile(const QString& name)
{
    return Files::read(Config::current().dataPath(name)).value_or(QByteArray());
}
