// How a privilege of the loyalty levels reads on screen.
#pragma once

#include "engine/base/Value.h"

namespace PrivilegeTexts {

/// Bookkeeping keys, which no list shows.
bool isListed(const QString& key);
/// The privilege's localized name, followed by ":".
QString name(const QString& key);
/// A number as a percentage after `prefix` ("+" or "+ "); a text as the capitals of its localized form. Missing
/// values read as an empty text.
QString value(const Value& value, const QString& prefix);

} // namespace PrivilegeTexts
