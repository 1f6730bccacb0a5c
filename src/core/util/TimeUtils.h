// Durations, given in seconds, as text.
#pragma once

#include <QString>

namespace TimeUtils {

/// 3725 gives "01:02:05"; the hours may run past 99.
QString FormatTimeToHms(double seconds);
/// 3725 gives "62:05".
QString FormatTimeToMs(double seconds);
/// The two leading units: "1d 3h", "2h 5m", or the minutes rounded up: "31m".
QString FormatTimeKeepTwo(double seconds);

} // namespace TimeUtils
