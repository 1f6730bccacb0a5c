// On the desktop no record leaves the machine: the analytics stand-ins append them to a file in the data folder.
#pragma once

#include "engine/base/Value.h"

namespace AnalyticsJournal {

/// A file that would grow beyond this replaces the one older file that is kept.
constexpr qint64 k_MaxBytes = 256 * 1024;

QString path();
/// Writes one line of JSON: {"time", "sink", "call", "name"}, and "data" unless that is empty.
void append(const QString& sink, const QString& call, const QString& name = {}, const Dict& data = {});
/// The lines of the current file, oldest first.
List<Dict> read();

} // namespace AnalyticsJournal
