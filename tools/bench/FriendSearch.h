// How quickly the friend screens find a friend by the first letters of a name.
#pragma once

#include <optional>

namespace bench {

/// The slowest of the one-letter searches, a to z, in a list of 2,000 friends, in milliseconds.
std::optional<double> slowestFriendSearchMs();

} // namespace bench
