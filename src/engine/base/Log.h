// The engine's log. It may be written from any thread.
#pragma once

#include "engine/base/Ref.h"

#include <QString>

#include <functional>

namespace Log {

enum class Level { Error, Assertion, Warning, Message, Exception };

struct Entry {
    Level level;
    QString text;
    /// Where it happened, when that is known.
    QString trace;
};

void write(const Entry& entry);
void message(const QString& text);
void warning(const QString& text);
void error(const QString& text);

/// Reports a mistake in the app's own files: a QML warning, a missing picture or text key. It is logged as an
/// assertion, and fails any test that meets it.
void defect(const QString& text);

void setEnabled(bool enabled);
bool isEnabled();
/// Drops what is less severe than `level`. Exceptions always pass.
void setFilter(Level level);
Level filter();
/// The least severe level that is also printed to standard error; `Error` unless the app runs with --verbose.
void setConsoleFilter(Level level);
bool isDevelopmentBuild();

/// `listener` hears every entry, on the thread that wrote it. Remove it before its owner dies if other threads log.
void addListener(const Owner& owner, std::function<void(const Entry&)> listener);
void removeListeners(const Owner& owner);

} // namespace Log
