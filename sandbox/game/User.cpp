/*
 * Stores a user's variables and passes messages to the user's connection, if there is one. Setting
 * variables stores them and sends one update: to the room when they are public and the user is in
 * one, otherwise to the user alone. A record made for another viewer leaves the private variables
 * out.
 */
#include "sandbox/game/User.h"

#include "sandbox/game/Connection.h"
#include "sandbox/game/Room.h"
#include "smartfox/Variables.h"

namespace sandbox {

using smartfox::VariableOwner;

User::User(int id, QString name, Connection* connection)
    : m_id(id), m_name(std::move(name)), m_connection(connection), m_isRobot(!connection)
{
}

void User::setVariables(const Object& values, Visibility visibility)
{
    const bool isPrivate = visibility == Visibility::Owner;
    const smartfox::Message update{smartfox::Action::UserVariables,
                                   {{"u", m_id}, {"vl", variableRecords(values, VariableOwner::User, isPrivate)}}};
    presetVariables(values, visibility);
    if (m_room && !isPrivate)
        m_room->sendMessage(update);
    else
        sendMessage(update);
}

void User::presetVariables(const Object& values, Visibility visibility)
{
    for (const QString& name : values.keys()) {
        // The latest call decides for each name: a variable set for Owner and later for Room
        // becomes visible to others from then on.
        if (visibility == Visibility::Owner)
            m_privateVariables.insert(name);
        else
            m_privateVariables.erase(name);
    }
    smartfox::applyChanges(m_variables, values);
}

void User::send(const QString& command, const Object& params) const
{
    sendMessage({smartfox::Action::Extension, {{"c", command}, {"p", params}}});
}

void User::sendMessage(const smartfox::Message& message) const
{
    if (m_connection)
        m_connection->send(message);
}

Array User::recordFor(const User& viewer) const
{
    Array variables;
    for (const auto& [name, value] : m_variables) {
        const bool isPrivate = m_privateVariables.contains(name);
        // The object holds a single variable, so the record wanted is the front of the array that
        // comes back.
        if (!isPrivate || &viewer == this)
            variables.push_back(variableRecords({{name, value}}, VariableOwner::User, isPrivate).front());
    }
    return {m_id, m_name, qint16(0), qint16(m_seat), variables};
}

} // namespace sandbox
