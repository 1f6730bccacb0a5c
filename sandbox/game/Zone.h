// The base of a game-server zone: it keeps users and rooms and speaks the protocol, and a subclass adds the rules.
#pragma once

#include "sandbox/Sandbox.h"
#include "sandbox/frame/Failure.h"
#include "sandbox/frame/Random.h"
#include "sandbox/frame/Registered.h"
#include "sandbox/game/Room.h"

namespace sandbox {

struct ZoneSetup {
    Sandbox& sandbox;
    QString name;
};

/// An extension request.
struct Request {
    User& user;
    const QString& command;
    const Object& params;
    /// The room it is addressed to, which the user is in; null for the zone.
    Room* room;

    /// Answers under the same command.
    void reply(const Object& response = {}) const { user.send(command, response); }
};

/// A zone is made when it is first needed, so a test can patch the fixtures before its constructor reads them.
/// An exception from a hook is logged and ends only that hook. Users and rooms that are removed stay valid until the
/// hook or timer that removed them has returned.
class Zone {
public:
    explicit Zone(const ZoneSetup& setup);
    virtual ~Zone();

    const QString& name() const { return m_name; }
    Sandbox& sandbox() const { return m_sandbox; }
    Timers& timers() { return m_timers; }
    Random& random() { return m_random; }

    Room& createRoom(RoomSettings settings);
    /// Its users leave first.
    void removeRoom(Room& room);
    Room* findRoom(const QString& name) const;
    std::vector<Room*> rooms() const;

    /// A user without a connection, for whom no login hook runs.
    User& addRobot(const QString& name, const Object& variables = {});
    /// Logs a robot out, or kicks a player off the server.
    void removeUser(User& user);
    User* findUser(const QString& name) const;
    std::vector<User*> users() const;

    /// As if the user had asked: leaves the last room, runs the hooks, and answers. False when refused.
    bool join(User& user, Room& room);
    void leave(User& user);

    /// The commands that handle() has claimed, in alphabetical order.
    QStringList commands() const;

protected:
    /// Before the login is answered: rooms made here are in its room list, and `throw Refusal(why)` refuses it.
    /// Nothing reaches the user until afterLogin.
    virtual void onLogin(User& user, const Object& params);
    virtual void afterLogin(User& user);
    /// Before the join is answered: the room's and the user's variables as they are afterwards travel in the answer.
    /// `throw Refusal(why)` refuses it.
    virtual void onJoin(User& user, Room& room);
    virtual void afterJoin(User& user, Room& room);
    /// For whatever reason, a lost connection included.
    virtual void afterLeave(User& user, Room& room);
    /// For a command that no handle() call has claimed.
    virtual void onRequest(const Request& request);
    /// False keeps the message from the room.
    virtual bool onPublicMessage(User& sender, Room& room, const QString& text);
    /// The client has set these of its own variables.
    virtual void onUserVariables(User& user, const QStringList& names);
    /// The user has logged out, lost the connection or been removed, and has already left the room.
    virtual void onDisconnect(User& user);

    /// Claims an extension command: `handle("bingo", [this](const Request& request) { ... });`
    void handle(const QString& command, std::function<void(const Request&)> handler);

private:
    friend class Connection;
    friend class GameServer;

    void logIn(Connection& connection, const Object& request);
    void logOut(User& user);
    void receive(User& user, const smartfox::Message& message);
    void receiveJoin(User& user, const Object& request);
    void receiveExtension(User& user, const Object& request);
    void runCommand(User& user, const Object& request);
    void receivePublicMessage(User& user, const Object& request);
    void receiveUserVariables(User& user, const Object& request);

    /// Runs a hook that may refuse, and gives the reason if it did.
    std::optional<QString> objection(const char* hook, const std::function<void()>& run) const;
    void runHook(const QString& hook, const std::function<void()>& run) const;
    void broadcast(const smartfox::Message& message) const;
    void announceUserCount(const Room& room) const;
    void freeDeparted();

    Sandbox& m_sandbox;
    QString m_name;
    Random m_random;
    std::map<QString, std::function<void(const Request&)>> m_handlers;
    std::vector<std::unique_ptr<User>> m_users, m_departedUsers;
    std::vector<std::unique_ptr<Room>> m_rooms, m_removedRooms;
    Timers m_timers;
};

struct ZoneFactory : Registered<ZoneFactory> {
    using Make = std::unique_ptr<Zone> (*)(const ZoneSetup&);

    ZoneFactory(QString name, Make make) : name(std::move(name)), make(make) {}

    QString name;
    Make make;
};

///     const ZoneNamed<ClubZone> clubs("VevAdez");
template <class T> struct ZoneNamed : ZoneFactory {
    explicit ZoneNamed(QString name)
        : ZoneFactory(std::move(name),
                      [](const ZoneSetup& setup) -> std::unique_ptr<Zone> { return std::make_unique<T>(setup); })
    {
    }
};

} // namespace sandbox
