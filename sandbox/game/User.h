// Someone who is logged in to a zone: a player on a connection, or a robot without one.
#pragma once

#include "smartfox/Packet.h"

#include <set>

namespace sandbox {

class Connection;
class Room;

using smartfox::Array;
using smartfox::Data;
using smartfox::Object;

/// Who is told of a user's variable.
enum class Visibility { Room, Owner };

/// Owned by the zone. After Zone::onDisconnect it is gone: a timer should keep the name and look the user up again.
class User {
public:
    User(int id, QString name, Connection* connection);
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    int id() const { return m_id; }
    /// For a player, the player's id.
    const QString& name() const { return m_name; }
    bool isRobot() const { return m_isRobot; }
    /// A user is in one room at most.
    Room* room() const { return m_room; }

    const Object& variables() const { return m_variables; }
    /// Sends one update, in this order, whether or not the values differ from the last. A null deletes its variable.
    void setVariables(const Object& values, Visibility visibility = Visibility::Room);
    /// Tells nobody. The values travel in the user's record at the next join, and make no update event there.
    void presetVariables(const Object& values, Visibility visibility = Visibility::Room);

    /// Sends an extension response. A robot hears nothing.
    void send(const QString& command, const Object& params = {}) const;
    void sendMessage(const smartfox::Message& message) const;

private:
    friend class Room;
    friend class Zone;

    Array recordFor(const User& viewer) const;

    int m_id;
    QString m_name;
    Connection* m_connection;
    bool m_isRobot;
    Room* m_room = nullptr;
    int m_seat = 0;
    Object m_variables;
    std::set<QString> m_privateVariables;
};

} // namespace sandbox
