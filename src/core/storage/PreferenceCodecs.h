// The kinds of value that the preferences store does not know, written as its integers and texts.
// An absent array reads as empty, and so does a damaged one, which is also logged.
#pragma once

#include "engine/base/List.h"

#include <QDateTime>

namespace PreferenceCodecs {

void setLong(const QString& key, qint64 value);
qint64 getLong(const QString& key, qint64 fallback = 0);

/// A date that is not in UTC comes back in the device's zone of that day.
void setDate(const QString& key, const QDateTime& date);
/// `Utils::MinDate` when the key is absent.
QDateTime getDate(const QString& key);

void setIntArray(const QString& key, const List<int>& values);
List<int> getIntArray(const QString& key);
void setFloatArray(const QString& key, const List<float>& values);
List<float> getFloatArray(const QString& key);
/// Logs an error and stores nothing when a text is longer than 255 units.
void setStringArray(const QString& key, const List<QString>& values);
List<QString> getStringArray(const QString& key);

} // namespace PreferenceCodecs
