// Whole files, read and written in one go.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Files {

/// Nothing when the file cannot be read, or is longer than `most` bytes.
std::optional<QByteArray> read(const QString& path, qint64 most = 256 << 20);

enum class Readers { Anybody, OwnerOnly };
/// Makes the folder if need be. The file is replaced whole or not at all; a failure is logged.
bool write(const QString& path, const QByteArray& bytes, Readers readers = Readers::Anybody);

} // namespace Files
