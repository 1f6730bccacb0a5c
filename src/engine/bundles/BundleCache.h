// The bundles that were downloaded before, in the data folder, by name and content hash.
#pragma once

#include "engine/base/List.h"

#include <QString>

#include <optional>

namespace BundleCache {

/// Nothing when that version is not there. A copy that has been damaged is deleted.
std::optional<QByteArray> read(const QString& name, const QString& hash);
/// Keeps it under its own hash, in place of the name's other versions.
void store(const QString& name, const QByteArray& zip);

/// The hashes that are cached for the name.
List<QString> versions(const QString& name);
bool remove(const QString& name, const QString& hash);
/// Answers whether none is left.
bool removeAll(const QString& name);

} // namespace BundleCache
