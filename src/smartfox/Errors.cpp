/*
 * Turns numeric error and disconnect codes into English text, with fallbacks for numbers that the
 * switches do not match.
 */
#include "smartfox/Errors.h"

namespace smartfox {

QString errorMessage(int code, const QStringList& details)
{
    // value() gives an empty string when the list is too short, so missing details leave a gap in
    // the sentence.
    const QString subject = details.value(0);
    switch (ErrorCode(code)) {
    case ErrorCode::UnknownZone: return QString("There is no zone %1").arg(subject);
    case ErrorCode::BadUserName: return QString("The user name %1 is not known").arg(subject);
    case ErrorCode::AlreadyLoggedIn:
        // Both arguments go in with one call, so a user name containing "%2" is not itself filled
        // in.
        return QString("User %1 is already logged in to zone %2").arg(subject, details.value(1));
    case ErrorCode::AlreadyJoined: return QString("Room %1 is already joined").arg(subject);
    case ErrorCode::RoomFull: return QString("Room %1 is full").arg(subject);
    case ErrorCode::UnknownRoom: return "There is no such room";
    case ErrorCode::Refused: return subject;
    }
    // For example, code 5 with details a and b gives "Error 5: a, b".
    return QString("Error %1: %2").arg(code).arg(details.join(", "));
}

QString reasonText(int reason)
{
    switch (DisconnectReason(reason)) {
    case DisconnectReason::Idle: return "idle";
    case DisconnectReason::Kick: return "kick";
    case DisconnectReason::Ban: return "ban";
    }
    return "unknown";
}

} // namespace smartfox
