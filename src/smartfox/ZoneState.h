// The client's picture of the zone it is logged in to, kept up by the server's messages.
#pragma once

#include "smartfox/Event.h"

#include <map>

namespace smartfox {

struct Message;

class ZoneState {
public:
    /// Applies a message and gives the events it makes. A message about an unknown room or user makes none.
    /// Throws DataError for one that lacks what its action needs.
    std::vector<Event> apply(const Message& message);

    const QString& zone() const { return m_zone; }
    UserPtr mySelf() const { return m_me; }
    RoomPtr lastJoinedRoom() const { return m_lastJoined; }
    std::vector<RoomPtr> rooms() const { return {m_rooms.begin(), m_rooms.end()}; }
    RoomPtr roomByName(const QString& name) const;
    std::shared_ptr<Room> roomById(int id) const;
    std::shared_ptr<User> userById(int id) const;

private:
    using Events = std::vector<Event>;

    Events onLogin(const Object& params);
    Events onJoinRoom(const Object& params);
    Events onRoomRemoved(const Object& params);
    Events onUserEntered(const Object& params);
    Events onUserLeft(const Object& params);
    Events onUserGone(const Object& params);
    Events onUserCount(const Object& params);
    Events onRoomVariables(const Object& params);
    Events onUserVariables(const Object& params);
    Events onPublicMessage(const Object& params) const;
    Events onExtension(const Object& params) const;

    std::shared_ptr<Room> storeRoom(const Array& record);
    std::shared_ptr<User> storeUser(const Array& record);
    Events removeFromRoom(const std::shared_ptr<Room>& room, int userId);
    void markLeft(Room& room);
    void forgetUsersOutOfSight();

    QString m_zone;
    std::shared_ptr<User> m_me;
    std::shared_ptr<Room> m_lastJoined;
    std::vector<std::shared_ptr<Room>> m_rooms;
    std::map<int, std::shared_ptr<User>> m_users;
};

} // namespace smartfox
