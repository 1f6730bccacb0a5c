/*
 * Applies the server's messages to a table of rooms and a table of users, and gives the events
 * that tell of them. `apply` deals with refusals first, then passes the parameters to the handler
 * for the action. Handlers find rooms and users by id, change the shared objects in place and put
 * the same pointers into the events, so whoever holds one sees later changes too. Rooms share
 * their user objects through `m_users`; users whom no room lists are swept from it when somebody
 * leaves or a room is removed.
 */
#include "smartfox/ZoneState.h"

#include "smartfox/Errors.h"
#include "smartfox/Packet.h"
#include "smartfox/Variables.h"

#include <algorithm>

namespace smartfox {
namespace {

Event refusal(EventType type, const Object& params)
{
    const int code = params.getInt("ec");
    // The details are optional; without them the message is built from the code and an empty list.
    const QStringList details = params.contains("ep") ? params.getStringArray("ep") : QStringList();
    return {.type = type, .success = false, .errorCode = code, .errorMessage = errorMessage(code, details)};
}

// Merges the records into `variables` and gives the names they touch, even where a value stays the
// same, since the old values are not compared. The variable events carry these names; `storeRoom`
// and `storeUser` ignore them.
QStringList update(Object& variables, const Array& records)
{
    const Object changes = variableChanges(records);
    applyChanges(variables, changes);
    return changes.keys();
}

} // namespace

std::vector<Event> ZoneState::apply(const Message& message)
{
    const Object& params = message.params;
    // A message with an error code never reaches the handlers, so a refusal leaves the state as it
    // was. Only refused logins and joins make an event.
    if (params.contains("ec")) {
        if (message.action == Action::Login)
            return {refusal(EventType::LoginError, params)};
        if (message.action == Action::JoinRoom)
            return {refusal(EventType::RoomJoinError, params)};
        return {};
    }
    switch (message.action) {
    case Action::Login: return onLogin(params);
    case Action::Logout: *this = {}; return {{.type = EventType::Logout}};
    case Action::JoinRoom: return onJoinRoom(params);
    // A room that is already known gives another event but no second entry, because `storeRoom`
    // looks it up by id first.
    case Action::RoomAdded: return {{.type = EventType::RoomAdd, .room = storeRoom(params.getArray("r"))}};
    case Action::RoomRemoved: return onRoomRemoved(params);
    case Action::UserEntered: return onUserEntered(params);
    case Action::UserLeft: return onUserLeft(params);
    case Action::UserGone: return onUserGone(params);
    case Action::UserCount: return onUserCount(params);
    case Action::RoomVariables: return onRoomVariables(params);
    case Action::UserVariables: return onUserVariables(params);
    case Action::PublicMessage: return onPublicMessage(params);
    case Action::Extension: return onExtension(params);
    case Action::Ping: return {{.type = EventType::Pong}};
    default: return {};
    }
}

// The comparison is exact, including case, and the first match in the order of storing wins.
RoomPtr ZoneState::roomByName(const QString& name) const
{
    const auto room = std::ranges::find(m_rooms, name, &Room::name);
    return room == m_rooms.end() ? nullptr : *room;
}

std::shared_ptr<Room> ZoneState::roomById(int id) const
{
    const auto room = std::ranges::find(m_rooms, id, &Room::id);
    return room == m_rooms.end() ? nullptr : *room;
}

std::shared_ptr<User> ZoneState::userById(int id) const
{
    const auto user = m_users.find(id);
    return user == m_users.end() ? nullptr : user->second;
}

ZoneState::Events ZoneState::onLogin(const Object& params)
{
    *this = {};
    m_zone = params.getString("zn");
    m_me = std::make_shared<User>(User{
        .id = params.getInt("id"), .name = params.getString("un"), .privilege = params.getInt("pi", 0), .isMe = true});
    // Oneself enters the table at once, so that a later user list with this id makes `storeUser`
    // fill this very object, where `isMe` is set, and not create a second one.
    m_users[m_me->id] = m_me;
    for (const Data& record : params.getArray("rl"))
        storeRoom(record.asArray());
    return {{.type = EventType::Login, .user = m_me, .params = params.getObject("p", {})}};
}

ZoneState::Events ZoneState::onJoinRoom(const Object& params)
{
    const auto room = storeRoom(params.getArray("r"));
    // The list is rebuilt from "ul", yet users already in `m_users` keep their objects.
    // `userCount` stays what the room record said and is not taken from the list.
    room->users.clear();
    for (const Data& record : params.getArray("ul"))
        room->users.push_back(storeUser(record.asArray()));
    room->isJoined = true;
    m_lastJoined = room;
    return {{.type = EventType::RoomJoin, .room = room}};
}

ZoneState::Events ZoneState::onRoomRemoved(const Object& params)
{
    const auto room = roomById(params.getInt("r"));
    if (!room)
        return {};
    // The sweep has to come last: while the room is in `m_rooms` with its list, its users count as
    // in sight. The local pointer keeps the room alive for the event.
    std::erase(m_rooms, room);
    markLeft(*room);
    forgetUsersOutOfSight();
    return {{.type = EventType::RoomRemove, .room = room}};
}

ZoneState::Events ZoneState::onUserEntered(const Object& params)
{
    const auto room = roomById(params.getInt("r"));
    if (!room)
        return {};
    const auto user = storeUser(params.getArray("u"));
    // A repeated message must not list the user twice, because the count below is the length of
    // the list.
    if (!room->userById(user->id))
        room->users.push_back(user);
    room->userCount = int(room->users.size());
    return {{.type = EventType::UserEnterRoom, .room = room, .user = user}};
}

ZoneState::Events ZoneState::onUserLeft(const Object& params)
{
    const auto room = roomById(params.getInt("r"));
    return room ? removeFromRoom(room, params.getInt("u")) : Events();
}

// Gives one exit event for each room that listed the user, so someone in two rooms yields two. The
// removals change `m_users` but not `m_rooms`, which keeps the loop valid.
ZoneState::Events ZoneState::onUserGone(const Object& params)
{
    Events events;
    for (const auto& room : m_rooms)
        std::ranges::move(removeFromRoom(room, params.getInt("u")), std::back_inserter(events));
    return events;
}

ZoneState::Events ZoneState::onUserCount(const Object& params)
{
    const auto room = roomById(params.getInt("r"));
    if (!room)
        return {};
    // The server's figures are taken as they are here, so the count need not equal the length of
    // `users`.
    room->userCount = params.getInt("uc");
    room->spectatorCount = params.getInt("sc", 0);
    return {{.type = EventType::UserCountChange, .room = room}};
}

ZoneState::Events ZoneState::onRoomVariables(const Object& params)
{
    const auto room = roomById(params.getInt("r"));
    if (!room)
        return {};
    const QStringList changed = update(room->variables, params.getArray("vl"));
    return {{.type = EventType::RoomVariablesUpdate, .room = room, .changedVariables = changed}};
}

ZoneState::Events ZoneState::onUserVariables(const Object& params)
{
    const auto user = userById(params.getInt("u"));
    if (!user)
        return {};
    const QStringList changed = update(user->variables, params.getArray("vl"));
    return {{.type = EventType::UserVariablesUpdate, .user = user, .changedVariables = changed}};
}

ZoneState::Events ZoneState::onPublicMessage(const Object& params) const
{
    // The same action carries private and moderator messages, under other values of "t".
    if (params.getInt("t", 0) != 0)
        return {};
    const auto room = roomById(params.getInt("r"));
    const auto sender = userById(params.getInt("u"));
    if (!room || !sender)
        return {};
    return {{.type = EventType::PublicMessage,
             .room = room,
             .user = sender,
             .message = params.getString("m"),
             .params = params.getObject("p", {})}};
}

// Makes its event even without a room: a missing "r" is looked up as -1, and an id that is not in
// `m_rooms` gives a null room.
ZoneState::Events ZoneState::onExtension(const Object& params) const
{
    return {{.type = EventType::ExtensionResponse,
             .room = roomById(params.getInt("r", -1)),
             .command = params.getString("c"),
             .params = params.getObject("p", {})}};
}

/// A room that is already known is refreshed in place, so that those who hold it see the change.
std::shared_ptr<Room> ZoneState::storeRoom(const Array& record)
{
    const int id = field(record, 0).asInt();
    auto room = roomById(id);
    if (!room)
        room = m_rooms.emplace_back(std::make_shared<Room>(Room{.id = id}));
    room->name = field(record, 1).asString();
    room->group = field(record, 2).asString();
    room->isGame = field(record, 3).asBool();
    room->isHidden = field(record, 4).asBool();
    room->hasPassword = field(record, 5).asBool();
    room->userCount = field(record, 6).asInt();
    room->maxUsers = field(record, 7).asInt();
    // Variables are replaced here, not merged as for users, so one that the new record lacks is
    // gone afterwards.
    room->variables = {};
    update(room->variables, field(record, 8).asArray());
    // Fields 9 and 10 are read for games only, so other rooms can do with a shorter record.
    if (room->isGame) {
        room->spectatorCount = field(record, 9).asInt();
        room->maxSpectators = field(record, 10).asInt();
    }
    return room;
}

/// Variables are merged, because a record need not repeat one's own private ones.
std::shared_ptr<User> ZoneState::storeUser(const Array& record)
{
    const int id = field(record, 0).asInt();
    // An unknown id creates a null entry, which is filled right below. `user` is a reference, so
    // that assignment lands in the table.
    auto& user = m_users[id];
    if (!user)
        user = std::make_shared<User>(User{.id = id});
    user->name = field(record, 1).asString();
    user->privilege = field(record, 2).asInt();
    user->playerId = field(record, 3).asInt();
    update(user->variables, field(record, 4).asArray());
    return user;
}

ZoneState::Events ZoneState::removeFromRoom(const std::shared_ptr<Room>& room, int userId)
{
    // This copy keeps the user alive for the event once the list and perhaps `m_users` have let
    // go. The count is taken before `markLeft`: if five are listed and oneself leaves, `userCount`
    // becomes 4 and then the list is emptied.
    const UserPtr user = room->userById(userId);
    if (!user)
        return {};
    std::erase(room->users, user);
    room->userCount = int(room->users.size());
    if (user->isMe)
        markLeft(*room);
    forgetUsersOutOfSight();
    return {{.type = EventType::UserExitRoom, .room = room, .user = user}};
}

// The room stays in `m_rooms` and can be joined again; only the membership and the user list go.
void ZoneState::markLeft(Room& room)
{
    room.isJoined = false;
    room.users.clear();
    if (m_lastJoined.get() == &room)
        m_lastJoined.reset();
}

// Must run after the room lists have changed, since it judges by them. A user in rooms 1 and 2 who
// leaves 1 is still found in 2 and stays. Oneself is kept even when in no room, so that `m_me` and
// the table go on sharing one object.
void ZoneState::forgetUsersOutOfSight()
{
    std::erase_if(m_users, [this](const auto& entry) {
        const auto holdsUser = [&](const auto& room) { return room->userById(entry.first) != nullptr; };
        return !entry.second->isMe && std::ranges::none_of(m_rooms, holdsUser);
    });
}

} // namespace smartfox
