// A connection to a game server. What arrives is queued, and reaches the listeners only inside processEvents().
#pragma once

#include "smartfox/Event.h"

#include <functional>

namespace smartfox {

/// Rooms and users change as each notification is delivered, just before its listeners run. A listener may send,
/// disconnect, remove the listeners or destroy the client. A request that cannot be sent (no connection, no room, too
/// large) is logged as an error and dropped.
class Client {
public:
    using Listener = std::function<void(const Event&)>;
    using LogListener = std::function<void(const QString& message)>;

    Client();
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void addEventListener(EventType type, Listener listener);
    /// Hears the messages of `level` and above.
    void addLogListener(LogLevel level, LogListener listener);
    /// Removes the log listeners too.
    void removeAllEventListeners();
    /// Logs the action of every message sent and received, at LogLevel::Debug.
    void setDebug(bool isOn);

    /// The pump. An exception from a listener passes through; the notifications behind it wait for the next call.
    void processEvents();

    /// Ends in a Connection event, once the handshake is answered or has failed.
    void connect(const QString& host, int port);
    /// Drops what is not yet delivered. An established connection ends in ConnectionLost, reason "manual".
    void disconnect();
    /// Breaks the line as a network failure would.
    void killConnection();
    bool isConnected() const;

    void login(const QString& userName, const QString& password, const QString& zone, const Object& params = {});
    void logout();
    void joinRoom(const QString& name);
    /// Leaves the last joined room.
    void leaveRoom();
    /// Goes to the zone's extension, or to that of `room`.
    void sendExtension(const QString& command, const Object& params = {}, const RoomPtr& room = nullptr);
    /// Goes to the last joined room.
    void sendPublicMessage(const QString& text, const Object& params = {});
    /// A null deletes its variable. mySelf() changes when the server confirms.
    void setUserVariables(const Object& values);
    /// Of the last joined room.
    void setRoomVariables(const Object& values);
    void ping();

    // Each is null when there is no such user or room.
    UserPtr mySelf() const;
    UserPtr userById(int id) const;
    RoomPtr lastJoinedRoom() const;
    RoomPtr roomById(int id) const;
    RoomPtr roomByName(const QString& name) const;
    std::vector<RoomPtr> roomList() const;
    QString currentZone() const;

private:
    class Session;
    /// Shared with the running pump, which must outlive a listener that destroys the client.
    std::shared_ptr<Session> m_session;
};

} // namespace smartfox
