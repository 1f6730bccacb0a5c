// Keeps credentials and the players' addresses out of the logged requests and replies.
#pragma once

#include "engine/base/Value.h"

namespace LogMask {

/// A copy in which every credential is blanked and every e-mail address shortened, also inside nested tables and
/// JSON texts.
Dict masked(const Dict& table);
/// Enough of an e-mail address to tell two apart in a log: "a***@mail.example".
QString maskedAddress(const QString& address);
/// The same for a reply. Of a body that is not JSON only the size is given, since nothing marks its credentials.
QString maskedBody(const QByteArray& body);

} // namespace LogMask
