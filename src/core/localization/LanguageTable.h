#pragma once

#include "engine/base/List.h"

#include <QHash>
#include <QString>

/// One language's column of a tab-separated language file.
struct LanguageTable {
    /// A row whose cell under `language` is empty takes the one under `fallback`.
    static LanguageTable ReadTSV(const QByteArray& file, const QString& language, const QString& fallback);

    QHash<QString, QString> texts;
    /// In the order of the file.
    List<QString> keys;
};
