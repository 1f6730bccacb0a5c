/*
 * Tests the game server through clients on real sockets: rooms, variables, messages, refusals,
 * injected faults and broken protocol data. The Practice zone serves the plain cases, while
 * TestZone, registered as "Test", overrides the zone hooks so that their effect can be seen from a
 * client. Faults are given as lines of text to server->fault() and act on a connection or a
 * command by name. Since clients and server run side by side, tests wait with next(), response()
 * or catchUp() before they look at state. The last test starts the program in a process of its
 * own.
 */
#include "sandbox/game/GameServer.h"
#include "sandbox/game/Zone.h"
#include "smartfox/Link.h"
#include "tests/sandbox/SandboxTest.h"
#include "tests/smartfox/Recording.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTcpSocket>

namespace sandbox {
namespace {

using smartfox::EventType;
using smartfox::runSocketsUntil;
using testing::ElementsAre;

/// Uses every hook, and notes the departures.
class TestZone : public Zone {
public:
    explicit TestZone(const ZoneSetup& setup) : Zone(setup)
    {
        Room& table = createRoom({.name = "Table"});
        // The robot is a user like others in the room's list: when ann sits down, "seated" reports
        // 2. It has no connection, though.
        join(addRobot("robot", {{"name", "Dot"}}), table);
        // The lambda holds the table by reference, so the timer must not outlive the room; it is
        // set on the room's own timers.
        table.timers().every(1000, [this, &table] { table.say(*findUser("robot"), "tick"); });
        handle("close", [this](const Request& request) {
            // The reply reads request.room after the removal, so the request has to keep the room
            // alive until the handler returns.
            removeRoom(*request.room);
            request.reply({{"room", request.room->name()}});
        });
        handle("quit", [this](const Request& request) { removeUser(request.user); });
        // The parameter is absent and no default is given, so the handler fails inside the server;
        // the sender must be able to go on.
        handle("broken", [](const Request& request) { request.params.getInt("absent"); });
    }

    QStringList departures;

private:
    void onLogin(User&, const Object& params) override
    {
        // Clients that send no version count as version 1 and get in. The refusal's text reaches
        // the client as the error message of its login.
        if (params.getInt("version", 1) != 1)
            throw Refusal("too old");
    }
    void afterLogin(User& user) override { user.send("welcome"); }
    void onJoin(User& user, Room& room) override
    {
        // Comes before any variable is set, so a refused join leaves no trace in the room.
        if (user.name() == "banned")
            throw Refusal("not you");
        room.setVariables({{"latest", user.name()}});
        // Only the user who owns the cards gets to see them.
        user.presetVariables({{"cards", Array{1, 2}}}, Visibility::Owner);
    }
    void afterJoin(User& user, Room& room) override { user.send("seated", {{"users", int(room.users().size())}}); }
    // Returning false keeps the line from being passed on to the room.
    bool onPublicMessage(User&, Room&, const QString& text) override { return text != "rude"; }
    void onUserVariables(User& user, const QStringList& names) override { user.send("noted", {{"names", names}}); }
    // Together with onDisconnect() this records the order of departures: leaving the room comes
    // before being gone.
    void afterLeave(User& user, Room& room) override { departures.append(user.name() + " left " + room.name()); }
    void onDisconnect(User& user) override { departures.append(user.name() + " is gone"); }
};

// Makes the class available under the zone name "Test", which clients log in to and zone() below
// looks up.
const ZoneNamed<TestZone> testZone("Test");

class SandboxGame : public SandboxTest {
protected:
    // A cast to a reference throws if the zone were of another class, so a test can't go on with a
    // wrong one.
    TestZone& zone() { return dynamic_cast<TestZone&>(*server->game().zone("Test")); }
};

TEST_F(SandboxGame, TwoClientsSeeEachOthersJoinsVariablesAndMessages)
{
    auto ann = enter("Practice", "ann", "Lounge");
    // Set before bob arrives, so he must receive the values with the join and not as an update.
    ann->setUserVariables({{"camera", true}, {"angle", 90}});
    ann->catchUp();
    ann->events.clear();
    auto bob = enter("Practice", "bob", "Lounge");

    EXPECT_EQ(ann->next(EventType::UserEnterRoom).user->name, "bob");
    // The same object is checked again after ann's changes, which shows that updates are applied
    // to the known user and do not replace it.
    const smartfox::UserPtr annForBob = bob->lastJoinedRoom()->users.at(0);
    EXPECT_EQ(annForBob->variables, (Object{{"camera", true}, {"angle", 90}}));

    // An empty value removes the variable; below, only the angle is left.
    ann->setUserVariables({{"camera", {}}});
    ann->setRoomVariables({{"topic", "bingo"}});
    // A long text outside ASCII, where each character takes two bytes in UTF-8, so its size in
    // bytes differs from its length.
    ann->sendPublicMessage(QString(3000, u'é'), {{"mood", 2}});
    const smartfox::Event heard = bob->next(EventType::PublicMessage);
    EXPECT_EQ(heard.user, annForBob);
    EXPECT_EQ(heard.message, QString(3000, u'é'));
    EXPECT_EQ(heard.params, (Object{{"mood", 2}}));
    EXPECT_EQ(annForBob->variables, (Object{{"angle", 90}}));
    EXPECT_EQ(bob->lastJoinedRoom()->variables.getString("topic"), "bingo");
    EXPECT_TRUE(ann->next(EventType::PublicMessage).user->isMe);

    // Joining another room leaves the first, which is why ann sees an exit.
    bob->joinRoom("Table");
    EXPECT_EQ(ann->next(EventType::UserExitRoom).user->name, "bob");
    ann->catchUp();
    EXPECT_EQ(ann->roomByName("Table")->userCount, 1);
    ann->joinRoom("Table");
    bob->next(EventType::UserEnterRoom);
    bob->events.clear();
    // Destroys the client without a logout; the server has to notice the closed connection and
    // tell bob.
    ann.reset();
    EXPECT_EQ(bob->next(EventType::UserExitRoom).user->name, "ann");
}

TEST_F(SandboxGame, LoginsAndJoinsAreRefusedWithAReason)
{
    // The patched list of rooms has only Booth, with a single place. That is why Lounge, used by
    // other tests, does not exist here.
    server->fixtures().patch("practice_zone", R"({"rooms": [{"name": "Booth", "max_users": 1}]})");
    const auto ann = enter("Practice", "ann", "Booth");
    const auto other = connectClient();
    // All attempts share one connection: a refused login leaves it open for the next.
    const auto loginError = [&](const char* name, const char* zoneName, const Object& params = {}) {
        other->login(name, "", zoneName, params);
        return other->next(EventType::LoginError).errorMessage;
    };
    const auto joinError = [&](const char* room) {
        other->joinRoom(room);
        return other->next(EventType::RoomJoinError).errorMessage;
    };

    EXPECT_EQ(loginError("ann", "Practice"), "User ann is already logged in to zone Practice");
    EXPECT_EQ(loginError("bob", "Nowhere"), "There is no zone Nowhere");
    EXPECT_EQ(loginError("bob", "Test", {{"version", 0}}), "too old");
    // Good for one refusal only, so the same name gets in two steps later.
    server->fault("connection bob refuse 1 time");
    EXPECT_EQ(loginError("bob", "Practice"), "refused");

    other->login("bob", "", "Practice");
    EXPECT_EQ(joinError("Booth"), "Room Booth is full");
    EXPECT_EQ(joinError("Lounge"), "There is no such room");
    other->logout();
    other->login("banned", "", "Test");
    EXPECT_EQ(joinError("Table"), "not you");
}

TEST_F(SandboxGame, AZoneShapesWhatItsUsersSee)
{
    const auto ann = enter("Test", "ann", "Table");
    EXPECT_EQ(ann->response("seated").getInt("users"), 2);
    const smartfox::RoomPtr table = ann->lastJoinedRoom();
    EXPECT_EQ(table->variables.getString("latest"), "ann");
    EXPECT_EQ(table->userByName("robot")->variables.getString("name"), "Dot");
    EXPECT_TRUE(ann->mySelf()->variables.contains("cards"));
    // What onJoin() sets is part of the join itself, so the client sees no update events for it.
    EXPECT_FALSE(ann->has(EventType::UserVariablesUpdate) || ann->has(EventType::RoomVariablesUpdate));

    const auto bob = enter("Test", "bob", "Table");
    zone().findUser("bob")->setVariables({{"secret", 1}}, Visibility::Owner);
    // A client can't overwrite a variable the zone has set: ann still reads "bob", from his join.
    bob->setRoomVariables({{"latest", "forged"}});
    bob->sendPublicMessage("rude");
    bob->sendExtension("broken");
    bob->setUserVariables({{"camera", true}});
    // Bob's requests are handled in order, so this answer shows that the rude line and the broken
    // command are already behind it.
    EXPECT_THAT(bob->response("noted").getStringArray("names"), ElementsAre("camera"));
    advance(1000);

    // The first line ann hears is the robot's, so "rude" was never passed on.
    EXPECT_EQ(ann->next(EventType::PublicMessage).message, "tick");
    EXPECT_EQ(table->variables.getString("latest"), "bob");
    EXPECT_EQ(table->userByName("bob")->variables, (Object{{"camera", true}}));
    EXPECT_FALSE(bob->lastJoinedRoom()->userByName("ann")->variables.contains("cards"));
}

TEST_F(SandboxGame, AHandlerMayRemoveItsOwnRoomOrUser)
{
    const auto ann = enter("Test", "ann", "Table");
    const auto outsider = enter("Test", "bob");
    // The outsider is in the zone but not in the room he names, so his command must not reach the
    // handler; the room is still there afterwards.
    outsider->sendExtension("close", {}, outsider->roomByName("Table"));
    outsider->catchUp();
    ASSERT_NE(zone().findRoom("Table"), nullptr);

    ann->sendExtension("close", {}, ann->lastJoinedRoom());
    ann->sendExtension("quit");
    // The second quit comes from a user who is already removed and must have no effect: "ann is
    // gone" is recorded once.
    ann->sendExtension("quit");
    EXPECT_EQ(ann->response("close").getString("room"), "Table");
    EXPECT_EQ(ann->next(EventType::ConnectionLost).reason, "kick");
    EXPECT_EQ(outsider->next(EventType::RoomRemove).room->name, "Table");
    // Time for two ticks of the timer that belonged to the removed room.
    advance(2000);

    EXPECT_THAT(zone().departures, ElementsAre("robot left Table", "ann left Table", "ann is gone"));
    EXPECT_EQ(server->traffic().extensionRequests("close").back().room, "Table");
    // Only the outsider's connection remains.
    EXPECT_EQ(server->game().connectionCount(), 1);
}

TEST_F(SandboxGame, AFaultEndsOnlyTheConnectionItNames)
{
    const auto bystander = enter("Test", "bob", "Table");
    const std::pair<const char*, const char*> cases[] = {
        {"connection ann drop", "unknown"},
        {"connection ann kick", "kick"},
        {"connection ann malformed", "protocol error: unknown value type 99"},
        {"command anything drop 1 time", "unknown"},
    };
    for (const auto& [line, reason] : cases) {
        // Each case needs a new client, as the one before lost its connection; the name must be
        // free again by then.
        const auto ann = enter("Test", "ann", "Table");
        server->fault(line);
        // A fault on a command waits for a command to be sent, while those on a connection act at
        // once.
        if (QString(line).startsWith("command"))
            ann->sendExtension("anything");
        EXPECT_EQ(ann->next(EventType::ConnectionLost).reason, reason);
        EXPECT_EQ(bystander->next(EventType::UserExitRoom).user->name, "ann");
        advance(50);
    }
    server->fault("down");
    // Unlike the faults above, this one ends the bystander's connection too.
    bystander->next(EventType::ConnectionLost);
}

/// The faults act on what every zone stands on, so that the clubs and the tournaments meet them as the rooms do.
TEST_F(SandboxGame, TheClubsAndTheTournamentsMeetTheFaultsToo)
{
    // These zones are entered with the id of a signed-in player, not with a free name as in
    // Practice.
    signIn();
    const std::pair<QString, Object> zones[] = {{"VevAdez", {{"club_version", 1}}}, {"Tournament", {}}};
    for (const auto& [zoneName, params] : zones) {
        SCOPED_TRACE(zoneName.toStdString());
        const auto refused = connectClient();
        server->fault("connection * refuse 1 times");
        refused->login(playerId, "", zoneName, params);
        EXPECT_EQ(refused->next(EventType::LoginError).errorMessage, "refused");
        for (const auto& [line, reason] :
             {std::pair("connection * kick", "kick"), {"command * drop 1 times", "unknown"}}) {
            const auto client = connectClient();
            client->login(playerId, "", zoneName, params);
            client->next(EventType::Login);
            server->fault(line);
            if (QString(line).startsWith("command"))
                client->sendExtension("anything");
            EXPECT_EQ(client->next(EventType::ConnectionLost).reason, reason);
            advance(50);
        }
    }
}

TEST_F(SandboxGame, SilenceHoldsBothDirectionsAndLosesNothing)
{
    const auto ann = enter("Practice", "ann", "Lounge");
    const auto bob = enter("Practice", "bob", "Lounge");
    server->fault("connection ann silence");
    ann->sendPublicMessage("from ann");
    bob->sendPublicMessage("from bob");
    // Bob hearing his own line proves that the server has passed it on, so ann's silence below is
    // due to the fault and not to timing.
    EXPECT_EQ(bob->next(EventType::PublicMessage).message, "from bob");
    bob->catchUp();
    // Takes in only what has arrived, since nothing from the server gets through to ann now.
    ann->processEvents();
    EXPECT_FALSE(ann->has(EventType::PublicMessage) || bob->has(EventType::PublicMessage));

    server->fault("clear");
    EXPECT_EQ(ann->next(EventType::PublicMessage).message, "from bob");
    EXPECT_EQ(bob->next(EventType::PublicMessage).message, "from ann");
}

TEST_F(SandboxGame, CommandsCanBeDelayedIgnoredAndRewritten)
{
    const auto ann = enter("Practice", "ann");
    // The delay is in seconds: at 5,999 ms there is no answer yet, and one more millisecond brings
    // it.
    server->fault("command slow delay 6");
    server->fault("command lost ignore");
    server->traffic().rewriteResponses("slow", [](Object& params) { params.remove("dropped"); });
    ann->sendExtension("slow", {{"kept", 1}, {"dropped", 2}});
    ann->sendExtension("lost");
    ann->catchUp();
    advance(5999);
    ann->catchUp();
    EXPECT_FALSE(ann->has(EventType::ExtensionResponse));

    advance(1);
    EXPECT_EQ(ann->response("slow"), (Object{{"kept", 1}}));
    // The ignored command is recorded as well, though it gets no answer.
    EXPECT_EQ(server->traffic().extensionRequests().size(), 2u);
}

TEST_F(SandboxGame, AClientThatBreaksTheProtocolLosesOnlyItsOwnConnection)
{
    using smartfox::pack;
    const auto bystander = enter("Practice", "bob");
    const QByteArray handshake = QByteArray::fromHex(smartfox::recording::kPackets[0].hex);
    // A ping before any handshake, a handshake followed by raw bytes, and a login whose zone name
    // is a number.
    for (const QByteArray& bytes : {pack({smartfox::Action::Ping, {}}), handshake + QByteArray::fromHex("8800100000"),
                                    handshake + pack({smartfox::Action::Login, {{"zn", 5}}})}) {
        // A bare link sends these bytes as they are, which a proper client would not do.
        smartfox::Link rogue("127.0.0.1", server->gamePort());
        rogue.send(bytes);
        runSocketsUntil([&] { return rogue.isClosed(); }, "the server to hang up");
    }
    bystander->catchUp();
}

TEST_F(SandboxGame, TheProgramAnnouncesItsPortsOrSaysWhyItCannotStart)
{
    const auto start = [&](QProcess& process, quint16 gamePort) {
        // Started from the root directory, so the program can't rely on files relative to where it
        // was launched.
        process.setWorkingDirectory("/");
        process.start(QCoreApplication::applicationDirPath() + "/bingo-sandbox",
                      {"--data-dir", dataDir.filePath("new/folder"), "--http-port", "0", "--media-port", "0", "--seed",
                       "7", "--game-port", QString::number(gamePort)});
    };
    QProcess refused;
    // The test's own server holds this port, so it is certain to be busy.
    start(refused, server->gamePort());
    ASSERT_TRUE(refused.waitForFinished());
    EXPECT_EQ(refused.exitCode(), 1);
    EXPECT_EQ(QString(refused.readAllStandardError()),
              QString("bingo-sandbox: the game port %1 is busy\n").arg(server->gamePort()));

    QProcess running;
    // Port 0 lets the system pick a free one, which the program then reports.
    start(running, 0);
    // The first line of output is a JSON object with the ports. Waiting for a complete line avoids
    // guessing how long the start takes.
    runSocketsUntil([&] { return running.canReadLine(); }, "the ports");
    smartfox::WatchedClient client;
    client.connect("127.0.0.1", Json::parse(running.readLine().toStdString()).at("game"));
    client.next(EventType::Connection);
    client.login("ann", "", "Practice");
    client.next(EventType::Login);
    EXPECT_NE(client.roomByName("Lounge"), nullptr);
    running.kill();
    // The process must have ended before its QProcess object is destroyed.
    running.waitForFinished();
}

} // namespace
} // namespace sandbox
