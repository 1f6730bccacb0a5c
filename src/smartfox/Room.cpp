/*
 * Looks up users in a room by a linear search, giving a null pointer when none matches and the
 * first of several matches, and formats a room for display.
 */
#include "smartfox/Room.h"

#include <algorithm>

namespace smartfox {

UserPtr Room::userById(int userId) const
{
    const auto user = std::ranges::find(users, userId, &User::id);
    return user == users.end() ? nullptr : *user;
}

UserPtr Room::userByName(const QString& userName) const
{
    const auto user = std::ranges::find(users, userName, &User::name);
    return user == users.end() ? nullptr : *user;
}

QString Room::toString() const
{
    return QString("[Room: %1, Id: %2, Group: %3]").arg(name, QString::number(id), group);
}

} // namespace smartfox
