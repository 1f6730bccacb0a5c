// Keeps credentials and the players' addresses, numbers and codes out of the logged requests and replies.
#pragma once

#include "engine/base/Value.h"

namespace LogMask {

/// A copy in which every credential and one-time code is blanked and every e-mail address and phone number shortened,
/// also inside nested tables and JSON texts.
Dict masked(const Dict& table);
/// Enough of an e-mail address to tell two apart in a log: "a***@mail.example".
QString maskedAddress(const QString& address);
/// Enough of a phone number to tell two apart: "***21".
QString maskedNumber(const QString& number);
/// The same for a reply. Of a body that is not JSON only the size is given, since nothing marks its credentials.
QString maskedBody(const QByteArray& body);
/// The same for a social network's answer, which also loses what a real network puts there beside the result: the
/// paging links, which carry the access token, and the friends that a request went to, of which only the number stays.
QString maskedNetworkAnswer(const QString& answer);

} // namespace LogMask
