// Keeps credentials out of the logged requests and replies.
#pragma once

#include "engine/base/Value.h"

namespace LogMask {

/// A copy in which every credential is blanked, also inside nested tables and JSON texts.
Dict masked(const Dict& table);
/// The same for a reply. Of a body that is not JSON only the size is given, since nothing marks its credentials.
QString maskedBody(const QByteArray& body);

} // namespace LogMask
