// What the client tells its listeners.
#pragma once

#include "smartfox/Room.h"

namespace smartfox {

/// Beside each, the fields of Event that it fills.
enum class EventType {
    Connection,          // success, errorMessage
    ConnectionLost,      // reason
    ConnectionRetry,     // the line broke, and the server keeps the user's place for a while
    ConnectionResume,    //
    Login,               // user, params
    LoginError,          // errorCode, errorMessage
    Logout,              //
    RoomJoin,            // room
    RoomJoinError,       // errorCode, errorMessage
    RoomAdd,             // room
    RoomRemove,          // room
    UserEnterRoom,       // room, user
    UserExitRoom,        // room, user (who may be oneself)
    UserCountChange,     // room
    RoomVariablesUpdate, // room, changedVariables
    UserVariablesUpdate, // user, changedVariables
    PublicMessage,       // room, user, message, params
    ExtensionResponse,   // command, params, room (when the server names one)
    Pong,                //
};

struct Event {
    EventType type = EventType::Connection;
    bool success = true;
    /// "manual", "idle", "kick", "ban", "unknown", or "protocol error: " and what was wrong.
    QString reason;
    int errorCode = 0;
    QString errorMessage;
    RoomPtr room;
    UserPtr user;
    QStringList changedVariables;
    QString message;
    QString command;
    Object params;
};

enum class LogLevel { Debug = 100, Info = 200, Warn = 300, Error = 400 };

} // namespace smartfox
