// Why a server refuses a request or ends a connection.
#pragma once

#include <QStringList>

namespace smartfox {

enum class ErrorCode : qint16 {
    UnknownZone = 1,
    BadUserName = 2,
    AlreadyLoggedIn = 6,
    AlreadyJoined = 19,
    RoomFull = 20,
    UnknownRoom = 22,
    Refused = 28,
};

enum class DisconnectReason : qint8 { Idle, Kick, Ban };

/// A sentence for a refusal with the server's `details` filled in.
QString errorMessage(int code, const QStringList& details);
/// "idle", "kick", "ban" or "unknown".
QString reasonText(int reason);

} // namespace smartfox
