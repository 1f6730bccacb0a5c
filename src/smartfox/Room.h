// Rooms and users as the client knows them. They are shared, so one that is kept stays valid after it has gone.
#pragma once

#include "smartfox/Data.h"

#include <memory>

namespace smartfox {

struct User {
    int id = -1;
    QString name;
    int privilege = 0;
    /// The seat in a game room.
    int playerId = 0;
    bool isMe = false;
    Object variables;
};
using UserPtr = std::shared_ptr<const User>;

struct Room {
    int id = -1;
    QString name;
    QString group;
    bool isGame = false;
    bool isHidden = false;
    bool hasPassword = false;
    bool isJoined = false;
    int userCount = 0;
    int maxUsers = 0;
    int spectatorCount = 0;
    int maxSpectators = 0;
    Object variables;
    /// In the server's order, later arrivals last. Known only while the room is joined.
    std::vector<UserPtr> users;

    UserPtr userById(int userId) const;
    UserPtr userByName(const QString& userName) const;
    QString toString() const;
};
using RoomPtr = std::shared_ptr<const Room>;

} // namespace smartfox
