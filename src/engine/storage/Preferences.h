// The persistent store of named values. A key holds one integer, real or text; read as another kind, it gives the
// fallback. Changes reach the disk on `save`, on pause and at shutdown.
#pragma once

#include <QString>

namespace Preferences {

int getInt(const QString& key, int fallback = 0);
float getFloat(const QString& key, float fallback = 0);
QString getString(const QString& key, const QString& fallback = {});

void setInt(const QString& key, int value);
void setFloat(const QString& key, float value);
void setString(const QString& key, const QString& value);

bool has(const QString& key);
void remove(const QString& key);
void clear();
/// A failure is logged, and the changes wait for the next save.
void save();

} // namespace Preferences
