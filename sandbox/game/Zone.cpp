/*
 * Keeps the users and rooms of a zone and runs the subclass's hooks around logins, joins and
 * departures. A login or a join first asks a hook that may refuse, then takes effect and is
 * announced, and then runs a second hook. Removal moves the owning pointer to a list of retired
 * objects, so that references held by a running hook stay valid until freeDeparted(). Lookups and
 * broadcasts use only the current lists, so a retired user or room is no longer found.
 */
#include "sandbox/game/Zone.h"

#include "sandbox/game/Connection.h"
#include "sandbox/game/GameServer.h"

#include <algorithm>

namespace sandbox {
namespace {

using smartfox::ErrorCode;
using Kind = smartfox::Action;

template <class T> std::vector<T*> pointersTo(const std::vector<std::unique_ptr<T>>& owned)
{
    std::vector<T*> pointers;
    for (const auto& item : owned)
        pointers.push_back(item.get());
    return pointers;
}

template <class T> T* findNamed(const std::vector<std::unique_ptr<T>>& owned, const QString& name)
{
    // The projection calls name() through the owning pointer; the first match in order of creation
    // is returned.
    const auto item = std::ranges::find(owned, name, &T::name);
    return item == owned.end() ? nullptr : item->get();
}

/// False when `item` has been retired before.
template <class T> bool retire(T& item, std::vector<std::unique_ptr<T>>& from, std::vector<std::unique_ptr<T>>& to)
{
    const auto place = std::ranges::find(from, &item, &std::unique_ptr<T>::get);
    if (place == from.end())
        return false;
    // Only the owning pointer moves, so the object keeps its address. The erase then drops the
    // null pointer left behind.
    to.push_back(std::move(*place));
    from.erase(place);
    return true;
}

} // namespace

Zone::Zone(const ZoneSetup& setup)
    : m_sandbox(setup.sandbox), m_name(setup.name), m_random(setup.sandbox.options().seed, setup.name),
      m_timers(setup.sandbox.scheduler())
{
}

Zone::~Zone() = default;

Room& Zone::createRoom(RoomSettings settings)
{
    if (findRoom(settings.name))
        fail("there is already a room " + settings.name);
    auto room = std::make_unique<Room>(m_sandbox.game().nextRoomId(), std::move(settings), m_sandbox.scheduler());
    broadcast({Kind::RoomAdded, {{"r", room->record()}}});
    return *m_rooms.emplace_back(std::move(room));
}

void Zone::removeRoom(Room& room)
{
    // Retiring comes first: while the users leave, a hook that tries to put one back is refused by
    // join(), because findRoom() no longer returns this room. A nested removeRoom() for the same
    // room returns here.
    if (!retire(room, m_rooms, m_removedRooms))
        return;
    // The front is read afresh each time, since an afterLeave hook may make other users leave as
    // well.
    while (!room.m_users.empty())
        leave(*room.m_users.front());
    // Cancelled after the users have left, so that timers started by their afterLeave hooks are
    // stopped too.
    room.timers().cancelAll();
    broadcast({Kind::RoomRemoved, {{"r", room.id()}}});
}

Room* Zone::findRoom(const QString& name) const
{
    return findNamed(m_rooms, name);
}

std::vector<Room*> Zone::rooms() const
{
    return pointersTo(m_rooms);
}

User& Zone::addRobot(const QString& name, const Object& variables)
{
    if (findUser(name))
        fail("there is already a user " + name);
    User& robot = *m_users.emplace_back(std::make_unique<User>(m_sandbox.game().nextUserId(), name, nullptr));
    robot.presetVariables(variables);
    return robot;
}

void Zone::removeUser(User& user)
{
    if (user.m_connection)
        user.m_connection->kick();
    else
        logOut(user);
}

User* Zone::findUser(const QString& name) const
{
    return findNamed(m_users, name);
}

std::vector<User*> Zone::users() const
{
    return pointersTo(m_users);
}

bool Zone::join(User& user, Room& room)
{
    const auto refuse = [&](ErrorCode code, const QString& detail) {
        user.sendMessage(refusalMessage(Kind::JoinRoom, code, {detail}));
        return false;
    };
    // These two refusals come before leave(), so the user stays where they were. A refusal by
    // onJoin comes after it: someone in room A who asks for a full room B stays in A, but if B's
    // onJoin refuses, they have already left A.
    if (user.room() == &room)
        return refuse(ErrorCode::AlreadyJoined, room.name());
    if (room.isFull())
        return refuse(ErrorCode::RoomFull, room.name());
    leave(user);
    if (const auto reason = objection("onJoin", [&] { onJoin(user, room); }))
        return refuse(ErrorCode::Refused, *reason);
    // The hooks may have removed either.
    if (findRoom(room.name()) != &room || findUser(user.name()) != &user)
        return refuse(ErrorCode::UnknownRoom, room.name());

    room.add(user);
    announceUserCount(room);
    // The result is true whatever this hook does, even if it throws or moves the user on, so a
    // caller should not assume that the user is still in the room.
    runHook("afterJoin", [&] { afterJoin(user, room); });
    return true;
}

void Zone::leave(User& user)
{
    Room* room = user.room();
    if (!room)
        return;
    room->remove(user);
    announceUserCount(*room);
    runHook("afterLeave", [&] { afterLeave(user, *room); });
}

void Zone::onLogin(User&, const Object&) {}
void Zone::afterLogin(User&) {}
void Zone::onJoin(User&, Room&) {}
void Zone::afterJoin(User&, Room&) {}
void Zone::afterLeave(User&, Room&) {}
void Zone::onRequest(const Request&) {}
void Zone::onUserVariables(User&, const QStringList&) {}
void Zone::onDisconnect(User&) {}

bool Zone::onPublicMessage(User&, Room&, const QString&)
{
    return true;
}

QStringList Zone::commands() const
{
    QStringList names;
    for (const auto& [command, handler] : m_handlers)
        names << command;
    return names;
}

void Zone::handle(const QString& command, std::function<void(const Request&)> handler)
{
    // A second claim on the same command replaces the first handler.
    m_handlers[command] = std::move(handler);
}

void Zone::logIn(Connection& connection, const Object& request)
{
    const QString& userName = request.getString("un");
    if (userName.isEmpty())
        return connection.send(refusalMessage(Kind::Login, ErrorCode::BadUserName, {userName}));
    if (findUser(userName))
        return connection.send(refusalMessage(Kind::Login, ErrorCode::AlreadyLoggedIn, {userName, m_name}));

    const Object params = request.getObject("p", {});
    // Made without a connection, so that nothing sent during onLogin goes out. The constructor
    // takes a null connection for a robot, hence the correction on the next line.
    auto newcomer = std::make_unique<User>(m_sandbox.game().nextUserId(), userName, nullptr);
    newcomer->m_isRobot = false;
    if (const auto reason = objection("onLogin", [&] { onLogin(*newcomer, params); }))
        return connection.send(refusalMessage(Kind::Login, ErrorCode::Refused, {*reason}));

    // Collected after onLogin to include the rooms it made. The newcomer is not yet among the
    // users, so the broadcasts for those rooms did not reach them.
    Array roomList;
    for (const auto& room : m_rooms)
        roomList.emplace_back(room->record());
    User& user = *m_users.emplace_back(std::move(newcomer));
    user.m_connection = &connection;
    connection.attach(*this, user);
    connection.send({Kind::Login,
                     {{"id", user.id()},
                      {"un", userName},
                      {"zn", m_name},
                      {"pi", qint16(0)},
                      {"rs", qint16(0)},
                      {"rl", roomList}}});
    runHook("afterLogin", [&] { afterLogin(user); });
}

void Zone::logOut(User& user)
{
    // A hook below may remove the same user again. The connection is null by then, so removeUser()
    // comes back to this method, which ends here.
    if (!retire(user, m_users, m_departedUsers))
        return;
    // Cleared before the hooks run, so that whatever they send to this user is dropped by
    // sendMessage().
    user.m_connection = nullptr;
    leave(user);
    runHook("onDisconnect", [&] { onDisconnect(user); });
}

std::optional<QString> Zone::objection(const char* hook, const std::function<void()>& run) const
{
    // Starts as a failure and is reset only when the hook returns normally. A Refusal puts its own
    // text here; another exception passes to runHook() and leaves this one, so a hook that breaks
    // refuses the login or join.
    std::optional<QString> reason = "the server failed";
    runHook(hook, [&] {
        try {
            run();
            reason.reset();
        } catch (const Refusal& refusal) {
            reason = refusal.what();
        }
    });
    return reason;
}

void Zone::runHook(const QString& hook, const std::function<void()>& run) const
{
    guarded(m_name + ' ' + hook, run);
}

void Zone::broadcast(const smartfox::Message& message) const
{
    for (const auto& user : m_users)
        user->sendMessage(message);
}

void Zone::announceUserCount(const Room& room) const
{
    broadcast({Kind::UserCount, {{"r", room.id()}, {"uc", qint16(room.m_users.size())}, {"sc", qint16(0)}}});
}

void Zone::freeDeparted()
{
    // Destroys the retired objects, so it must not run while a hook or timer may still hold a
    // reference to one.
    m_departedUsers.clear();
    m_removedRooms.clear();
}

} // namespace sandbox
