// A room of a zone: its users in the order they came, its variables and its timers.
#pragma once

#include "sandbox/frame/Timers.h"
#include "sandbox/game/User.h"

namespace sandbox {

struct RoomSettings {
    QString name;
    int maxUsers = 50;
    bool isGame = true;
    Object variables;
};

/// Owned by the zone, until Zone::removeRoom.
class Room {
public:
    Room(int id, RoomSettings settings, Scheduler& scheduler);

    int id() const { return m_id; }
    const QString& name() const { return m_settings.name; }
    /// A copy, so that users may leave while it is walked.
    std::vector<User*> users() const { return m_users; }
    bool isFull() const { return int(m_users.size()) >= m_settings.maxUsers; }
    /// Whether anyone but robots is here.
    bool hasPlayers() const;
    /// They stop when the room is removed.
    Timers& timers() { return m_timers; }

    const Object& variables() const { return m_settings.variables; }
    /// Sends one update to those in the room, in this order, whether or not the values differ from the last.
    /// A null deletes its variable.
    void setVariables(const Object& values);

    /// Sends an extension response to everyone here.
    void send(const QString& command, const Object& params = {}, const User* except = nullptr) const;
    /// A public message, which its sender hears too.
    void say(const User& sender, const QString& text, const Object& params = {}) const;
    void sendMessage(const smartfox::Message& message, const User* except = nullptr) const;

private:
    friend class Zone;

    void add(User& user);
    void remove(User& user);
    /// Clients may keep variables of their own in a room, but not touch the server's.
    void setClientVariables(Object values);
    Array record() const;

    int m_id;
    RoomSettings m_settings;
    std::vector<User*> m_users;
    std::set<QString> m_clientVariables;
    Timers m_timers;
};

} // namespace sandbox
