// Dates and times as the server and the preferences write them.
#pragma once

#include <QDateTime>
#include <QTimeZone>

#include <optional>

namespace DateText {

/// Reads "2026-12-20 13:10:07", ISO 8601, "12/20/2026 13:10:07", "12/20/2026 1:10:07 PM", or such a date alone.
/// A text that names no zone is taken to be in `zone`.
std::optional<QDateTime> parse(const QString& text, const QTimeZone& zone);
std::optional<QDateTime> parseUtc(const QString& text);
/// In the device's zone.
std::optional<QDateTime> parseLocal(const QString& text);

/// "12/20/2026 13:10:07", on the date's own wall clock.
QString invariant(const QDateTime& dateTime);
/// "12/20/2026 1:10:07 PM", the general form of en-US, on the date's own wall clock.
QString generalUs(const QDateTime& dateTime);

} // namespace DateText
