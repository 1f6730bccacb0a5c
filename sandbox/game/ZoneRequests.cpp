// What a zone does with the messages of a user who is logged in.
#include "sandbox/game/Zone.h"

#include "sandbox/frame/Faults.h"
#include "sandbox/frame/Traffic.h"
#include "sandbox/game/Connection.h"
#include "smartfox/Variables.h"

namespace sandbox {
namespace {

using Kind = smartfox::Action;

// The value read when a request names no room. The lookups rely on no room having this id.
constexpr int kNoRoom = -1;

/// Null unless the request names the room that the user is in.
Room* addressedRoom(const User& user, const Object& request)
{
    return user.room() && user.room()->id() == request.getInt("r", kNoRoom) ? user.room() : nullptr;
}

} // namespace

void Zone::receive(User& user, const smartfox::Message& message)
{
    const Object& request = message.params;
    switch (message.action) {
    case Kind::JoinRoom: return receiveJoin(user, request);
    case Kind::LeaveRoom: return leave(user);
    case Kind::Extension: return receiveExtension(user, request);
    case Kind::PublicMessage: return receivePublicMessage(user, request);
    case Kind::UserVariables: return receiveUserVariables(user, request);
    case Kind::RoomVariables:
        if (Room* room = addressedRoom(user, request))
            room->setClientVariables(smartfox::variableChanges(request.getArray("vl")));
        return;
    default: return;
    }
}

/// A room is asked for by its name, or by its id.
void Zone::receiveJoin(User& user, const Object& request)
{
    const QString roomName = request.getString("n", {});
    // Walks a copy of the list, and the first room that matches either the name or the id is
    // taken.
    for (Room* room : rooms()) {
        if (room->name() == roomName || room->id() == request.getInt("i", kNoRoom)) {
            join(user, *room);
            return;
        }
    }
    user.sendMessage(refusalMessage(Kind::JoinRoom, smartfox::ErrorCode::UnknownRoom, {roomName}));
}

void Zone::receiveExtension(User& user, const Object& request)
{
    const QString& command = request.getString("c");
    const Room* room = addressedRoom(user, request);
    // Recorded before a fault is looked for, so requests that are then dropped, cut or delayed
    // appear in the traffic too.
    m_sandbox.traffic().record(
        ExtensionRequest{m_name, user.name(), command, room ? room->name() : QString(), request.getObject("p", {})});

    const auto fault = m_sandbox.faults().take(Fault::Target::Command, command);
    if (!fault)
        return runCommand(user, request);
    // Drop closes the connection without running the command, whereas Cut hands the command to the
    // connection to run as part of closing.
    if (fault->effect == Fault::Effect::Drop)
        user.m_connection->close();
    if (fault->effect == Fault::Effect::Cut)
        user.m_connection->closeUnanswered([&] { runCommand(user, request); });
    if (fault->effect == Fault::Effect::Delay) {
        // Keeps the name and id instead of the user, who may be gone when the timer fires. The id
        // tells a new login under the same name from the original sender, whose command is then
        // not run.
        m_timers.after(fault->amount, [this, request, name = user.name(), id = user.id()] {
            if (User* sender = findUser(name); sender && sender->id() == id)
                runCommand(*sender, request);
        });
    }
}

/// A request for a room that its sender is not in (any more) goes nowhere.
void Zone::runCommand(User& user, const Object& request)
{
    const Object params = request.getObject("p", {});
    const Request parsed{user, request.getString("c"), params, addressedRoom(user, request)};
    // A null room has two causes. Without "r" the request is for the zone and goes on; with "r" 5
    // from a user in room 3 it ends here. For a delayed command this is judged when it runs, not
    // when it arrived.
    if (!parsed.room && request.getInt("r", kNoRoom) != kNoRoom)
        return;
    runHook(parsed.command, [&] {
        const auto handler = m_handlers.find(parsed.command);
        if (handler == m_handlers.end())
            onRequest(parsed);
        else
            handler->second(parsed);
    });
}

void Zone::receivePublicMessage(User& user, const Object& request)
{
    Room* room = addressedRoom(user, request);
    // A missing "t" counts as 0; messages with another value are ignored.
    if (!room || request.getInt("t", 0) != 0)
        return;
    const QString& text = request.getString("m");
    const Object params = request.getObject("p", {});
    // The check and the sending share one hook, so an exception from onPublicMessage also keeps
    // the message from the room. If the hook removes the room, the pointer still holds, as the
    // room is only retired.
    runHook("onPublicMessage", [&] {
        if (onPublicMessage(user, *room, text))
            room->say(user, text, params);
    });
}

void Zone::receiveUserVariables(User& user, const Object& request)
{
    const Array& records = request.getArray("vl");
    // One update has one visibility, so a single record with a true fourth element makes the whole
    // batch private. Records of three elements or fewer carry no such flag and count as public.
    const bool isPrivate = std::ranges::any_of(
        records, [](const Data& record) { return record.asArray().size() > 3 && record.asArray()[3].asBool(); });
    const Object values = smartfox::variableChanges(records);
    user.setVariables(values, isPrivate ? Visibility::Owner : Visibility::Room);
    // Runs after the values are stored and sent, so the hook can react to them but not hold them
    // back.
    runHook("onUserVariables", [&] { onUserVariables(user, values.keys()); });
}

} // namespace sandbox
