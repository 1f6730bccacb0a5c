/*
 * Keeps the users and variables of one room and tells those present what changes. The users are
 * not owned here; add and remove keep the list and each user's own room and seat in step. Messages
 * to the room all go out through sendMessage. A client's variables pass through
 * setClientVariables, which drops the names it may not touch before setVariables applies and
 * announces the rest.
 */
#include "sandbox/game/Room.h"

#include "smartfox/Variables.h"

#include <algorithm>

namespace sandbox {
namespace {

using smartfox::Action;

Array persistentRecords(const Object& values)
{
    return variableRecords(values, smartfox::VariableOwner::Room, false, true);
}

} // namespace

Room::Room(int id, RoomSettings settings, Scheduler& scheduler)
    : m_id(id), m_settings(std::move(settings)), m_timers(scheduler)
{
}

bool Room::hasPlayers() const
{
    // An empty room has no players, because all_of is true of an empty list.
    return !std::ranges::all_of(m_users, &User::isRobot);
}

void Room::setVariables(const Object& values)
{
    const Array records = persistentRecords(values);
    // Setting a variable here takes its name away from the clients, who can then no longer change
    // it.
    for (const QString& name : values.keys())
        m_clientVariables.erase(name);
    smartfox::applyChanges(m_settings.variables, values);
    sendMessage({Action::RoomVariables, {{"r", m_id}, {"vl", records}}});
}

void Room::send(const QString& command, const Object& params, const User* except) const
{
    sendMessage({Action::Extension, {{"c", command}, {"r", m_id}, {"p", params}}}, except);
}

void Room::say(const User& sender, const QString& text, const Object& params) const
{
    Object message{{"t", qint8(0)}, {"r", m_id}, {"u", sender.id()}, {"m", text}};
    if (!params.isEmpty())
        message.put("p", params);
    sendMessage({Action::PublicMessage, message});
}

void Room::sendMessage(const smartfox::Message& message, const User* except) const
{
    for (const User* user : m_users) {
        if (user != except)
            user->sendMessage(message);
    }
}

void Room::add(User& user)
{
    // A game gives the lowest free seat from 1 up: with 1 and 3 taken, the next user gets 2. In
    // other rooms everyone has seat 0.
    int seat = m_settings.isGame ? 1 : 0;
    while (seat > 0 && std::ranges::find(m_users, seat, &User::m_seat) != m_users.end())
        ++seat;
    user.m_seat = seat;
    user.m_room = this;
    m_users.push_back(&user);

    // The newcomer is in the room by now, so the list and the count in the record include them.
    Array userList;
    for (const User* present : m_users)
        userList.emplace_back(present->recordFor(user));
    user.sendMessage({Action::JoinRoom, {{"r", record()}, {"ul", userList}}});
    for (const User* present : m_users) {
        if (present != &user)
            present->sendMessage({Action::UserEntered, {{"r", m_id}, {"u", user.recordFor(*present)}}});
    }
}

void Room::remove(User& user)
{
    // Sent before the user is taken off the list, so the one who leaves hears it too.
    sendMessage({Action::UserLeft, {{"r", m_id}, {"u", user.id()}}});
    std::erase(m_users, &user);
    user.m_room = nullptr;
    user.m_seat = 0;
}

void Room::setClientVariables(Object values)
{
    for (const QString& name : values.keys()) {
        // A client may add new names and change those that clients set, but a name set by the
        // server is dropped without an error.
        if (variables().contains(name) && !m_clientVariables.contains(name))
            values.remove(name);
    }
    if (values.isEmpty())
        return;
    // This erases the names from the clients' set, so they have to be put in afterwards; the other
    // way round, the next change by a client would be dropped.
    setVariables(values);
    for (const QString& name : values.keys())
        m_clientVariables.insert(name);
}

Array Room::record() const
{
    const bool isHidden = false;
    const bool hasPassword = false;
    Array record{m_id,
                 name(),
                 "default",
                 m_settings.isGame,
                 isHidden,
                 hasPassword,
                 qint16(m_users.size()),
                 qint16(m_settings.maxUsers),
                 persistentRecords(variables())};
    if (m_settings.isGame)
        record.insert(record.end(), {qint16(0), qint16(0)}); // spectators: present, most
    return record;
}

} // namespace sandbox
