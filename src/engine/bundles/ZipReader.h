#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

struct zip;

/// Reads files out of a zip from outside. It works in memory and never writes to the disk.
class ZipReader {
public:
    /// Null when it is no zip, holds a path that leaves the archive, or would unpack to an absurd size.
    static std::unique_ptr<ZipReader> open(QByteArray bytes);
    explicit ZipReader(QByteArray bytes);
    ~ZipReader();
    Q_DISABLE_COPY_MOVE(ZipReader)

    /// Nothing when the file is absent or damaged.
    std::optional<QByteArray> read(const QString& path) const;

private:
    bool isWithinBounds() const;

    const QByteArray m_bytes;
    zip* m_archive = nullptr;
};
