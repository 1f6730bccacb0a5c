/*
 * Runs a client against a loopback TCP listener while the test body plays the server through its
 * own Link. Recorded packets are looked up by sender and meaning, written by play(), and turned
 * into client events when WatchedClient pumps. In the other direction expectSent() takes the next
 * request off the Link and compares it with a recorded one. accept() has to come before play() or
 * received(), because it creates the Link they use; connect() and enterRoom() include it. Waiting
 * goes through runSocketsUntil(), directly or beneath next() and response(), since Qt's sockets
 * need the event loop turned.
 */
#include "smartfox/Link.h"
#include "tests/smartfox/Recording.h"
#include "tests/smartfox/WatchedClient.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <gmock/gmock.h>

namespace smartfox {
namespace {

using recording::FromClient;
using recording::FromServer;
using testing::ElementsAre;

// The sender is part of the key because both sides have packets with the same meaning, such as
// "login" and "join".
QByteArray recorded(recording::Sender sender, const QString& meaning)
{
    for (const auto& packet : recording::kPackets) {
        if (packet.sender == sender && meaning == packet.meaning)
            return QByteArray::fromHex(packet.hex);
    }
    // A misspelt meaning stops the test here instead of sending nothing and running into a timeout
    // later.
    throw std::logic_error("no recorded packet " + meaning.toStdString());
}

// Expects one whole packet: value() throws std::bad_optional_access when the bytes end too early
// to give a message.
Message unpacked(const QByteArray& packet)
{
    PacketReader reader;
    reader.append(packet);
    return reader.next().value();
}

QStringList namesIn(const RoomPtr& room)
{
    QStringList names;
    for (const UserPtr& user : room->users)
        names.append(user->name);
    return names;
}

/// The test plays the server, mostly with recorded packets.
class SmartFoxClient : public testing::Test {
protected:
    // With no port given, the system picks a free one, so tests running side by side do not
    // collide; serverPort() tells the client which.
    void SetUp() override { ASSERT_TRUE(listener.listen(QHostAddress::LocalHost)); }

    /// Gives the handshake.
    Message accept()
    {
        runSocketsUntil([&] { return listener.hasPendingConnections(); }, "a connection");
        // Replaces the Link of an earlier connection, so a test can accept several times in a row.
        server = std::make_unique<Link>(std::unique_ptr<QTcpSocket>(listener.nextPendingConnection()), kMaxBodySize);
        return received();
    }

    Message received()
    {
        std::optional<Message> message;
        // The predicate keeps what it receives, since receive() takes the message off the Link and
        // a second call would give the next one.
        runSocketsUntil([&] { return (message = server->receive()).has_value(); }, "a request");
        return *message;
    }

    /// In one write.
    void play(const QStringList& meanings)
    {
        QByteArray bytes;
        for (const QString& meaning : meanings)
            bytes += recorded(FromServer, meaning);
        server->send(bytes);
    }

    void connect()
    {
        client->connect("127.0.0.1", listener.serverPort());
        accept();
        play({"handshake"});
        // The Connection event comes only after the handshake is answered, so waiting for it
        // proves that the client has read the reply.
        ASSERT_TRUE(client->next(EventType::Connection).success);
    }

    void enterRoom()
    {
        connect();
        play({"login", "join"});
        client->next(EventType::RoomJoin);
        // Drops the events of connecting, logging in and joining, so that later checks with has()
        // or events.empty() see only what the test itself causes.
        client->events.clear();
    }

    // Consumes one request, so calls must follow the order of sending. Unpacked messages are
    // compared because compressed bytes may differ between zlib builds.
    void expectSent(const QString& meaning)
    {
        const Message expected = unpacked(recorded(FromClient, meaning));
        const Message sent = received();
        EXPECT_EQ(sent.action, expected.action);
        EXPECT_EQ(sent.params, expected.params);
    }

    // Declared first so that it is destroyed last: an accepted socket is a Qt child of the
    // listener, which would otherwise delete it while the Link still owns it.
    QTcpServer listener;
    std::unique_ptr<Link> server;
    std::unique_ptr<WatchedClient> client = std::make_unique<WatchedClient>();
};

TEST_F(SmartFoxClient, WritesWhatTheRecordedClientWrote)
{
    enterRoom();
    client->login("1001", "", "MultiplayerZone");
    client->setUserVariables({{"camera_isopen", true}, {"video_rotation_angle", 90}});
    client->joinRoom("Multi5");
    // Passing a room gives the recorded "room extension"; the next call has none and gives the
    // "zone extension".
    client->sendExtension("numberSelect", {{"index", 12}, {"uuid", "c-1"}}, client->lastJoinedRoom());
    client->sendExtension("preBuyCard");
    client->sendPublicMessage("hi");
    client->sendPublicMessage("hi", {{"x", 1}});
    client->setRoomVariables({{"a", 1}});
    client->ping();
    client->leaveRoom();
    client->logout();
    // Same order as the calls above. The server answers none of them, so the requests simply queue
    // on the connection until they are read here.
    for (const char* meaning :
         {"login", "camera variables", "join", "room extension", "zone extension", "public message",
          "public message with params", "room variables", "ping", "leave", "logout"})
        expectSent(meaning);

    client->sendExtension("big", {{"s", QString(2000, 'x')}});
    runSocketsUntil([&] { return server->socket().bytesAvailable() > 0; }, "the request");
    // Peeked before expectSent() consumes the packet. The 0x20 bit in 0xa0 marks a compressed
    // body; 2000 equal characters shrink so far that the long-length bit 0x08 stays clear.
    EXPECT_EQ(server->socket().peek(1), "\xa0");
    expectSent("compressed extension");
}

TEST_F(SmartFoxClient, UnderstandsTheRecordedServer)
{
    connect();
    play({"login refused", "login", "join refused", "join"});
    EXPECT_EQ(client->next(EventType::LoginError).errorMessage, "User bad is already logged in to zone Zone");
    EXPECT_EQ(client->next(EventType::RoomJoinError).errorCode, 20);
    // The test keeps this pointer, and the checks further down rely on the client updating that
    // same Room object in place.
    const RoomPtr room = client->next(EventType::RoomJoin).room;
    EXPECT_EQ(room, client->roomByName("Multi5"));
    EXPECT_EQ(room->maxSpectators, 5);
    EXPECT_FALSE(client->roomByName("Chat")->isGame);
    EXPECT_EQ(room->users.at(0), client->mySelf());

    play({"user entered", "user count", "room variables", "user variables", "public message", "room added"});
    // The added room is the last packet played, so once its event is here the five before it have
    // been applied and can be checked without more waiting.
    const RoomPtr added = client->next(EventType::RoomAdd).room;
    EXPECT_EQ(added, client->roomByName("New"));
    EXPECT_THAT(namesIn(room), ElementsAre("1001", "1002", "1003"));
    EXPECT_THAT(client->next(EventType::RoomVariablesUpdate).changedVariables,
                ElementsAre("countDown", "calledBingoNumbers", "gameState"));
    // gameState is among the changed names but not in the variables that remain, so a removal is
    // reported as a change too.
    EXPECT_EQ(room->variables, (Object{{"countDown", 5}, {"calledBingoNumbers", Array{12, 70}}}));
    EXPECT_EQ(client->mySelf()->variables, (Object{{"level", 3}, {"soft_money", 1500.0}}));
    const Event said = client->next(EventType::PublicMessage);
    EXPECT_EQ(said.user->name + ": " + said.message, "1002: olá");

    play({"room removed", "user left", "user gone", "compressed extension", "own user left"});
    EXPECT_EQ(client->response("afterJoinRoom"), (Object{{"time_left", 120}}));
    // next() takes the oldest exit first, so this also checks the order of leaving. The last one
    // is the client's own user, which is why lastJoinedRoom() is null below.
    for (const char* name : {"1003", "1002", "1001"})
        EXPECT_EQ(client->next(EventType::UserExitRoom).user->name, name);
    EXPECT_EQ(client->roomByName("New"), nullptr);
    EXPECT_EQ(client->lastJoinedRoom(), nullptr);
    EXPECT_EQ(client->userById(8), nullptr);

    play({"logout", "kick"});
    EXPECT_EQ(client->next(EventType::ConnectionLost).reason, "kick");
    EXPECT_TRUE(client->has(EventType::Logout));
    EXPECT_FALSE(client->isConnected());
}

TEST_F(SmartFoxClient, StateChangesOnlyInThePumpAndOneNotificationAtATime)
{
    enterRoom();
    const RoomPtr room = client->lastJoinedRoom();
    std::vector<size_t> sizes;
    for (const EventType type : {EventType::UserEnterRoom, EventType::UserExitRoom})
        client->addEventListener(type, [&](const Event&) {
            client->processEvents(); // must not deliver the next one early
            sizes.push_back(room->users.size());
        });

    play({"user entered", "user left", "user gone"});
    server->socket().disconnectFromHost();
    // Turns Qt's loop so that packets and the hang-up can reach the client's socket, but never
    // calls the client's own pump. Neither events nor the room may change yet.
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
    EXPECT_TRUE(client->events.empty());
    EXPECT_EQ(room->users.size(), 2u);

    EXPECT_EQ(client->next(EventType::ConnectionLost).reason, "unknown");
    // The room starts with 2 users; one enters (3), then two leave (2, 1). Each size is read after
    // the nested pump, so an early delivery would show up as a wrong number.
    EXPECT_THAT(sizes, ElementsAre(3, 2, 1));
}

TEST_F(SmartFoxClient, AListenerMayDisconnectRemoveAllListenersOrDestroyTheClient)
{
    // The number is how many listener calls two messages may cause. After disconnect() the first
    // message still reaches both listeners and the second message none; after the other two
    // actions the second listener is not reached at all.
    const std::pair<std::function<void()>, int> cases[] = {
        {[&] { client->disconnect(); }, 2},
        {[&] { client->removeAllEventListeners(); }, 1},
        {[&] { client.reset(); }, 1},
    };
    for (const auto& [act, expectedCalls] : cases) {
        // The previous round leaves its client disconnected, without listeners or destroyed, so
        // each round needs a new one.
        client = std::make_unique<WatchedClient>();
        enterRoom();
        int calls = 0;
        // The event and the closure are still used after act(), so both must survive even the
        // destruction of the client that is calling.
        client->addEventListener(EventType::PublicMessage, [&, act = act](const Event& event) {
            client->sendExtension("preBuyCard");
            act();
            calls += event.user->name == "1002";
        });
        client->addEventListener(EventType::PublicMessage, [&](const Event&) { ++calls; });

        play({"public message", "public message"});
        runSocketsUntil(
            [&] {
                // When the client has been reset, calls is already 1 by the time this returns, so
                // the loop ends before it could use the null pointer.
                client->processEvents();
                return calls > 0;
            },
            "the message");
        EXPECT_EQ(calls, expectedCalls);
        // The request was made just before act(), and must still arrive although the client then
        // disconnected or ceased to exist.
        expectSent("zone extension");
    }
}

TEST_F(SmartFoxClient, AListenersExceptionLosesNoLaterNotification)
{
    enterRoom();
    client->addEventListener(EventType::UserEnterRoom, [](const Event& event) { event.params.getInt("absent"); });
    play({"user entered", "public message"});

    // The listener's exception passes through the pump and out of next(). The message behind it
    // must still be there for the second call, which would otherwise time out.
    EXPECT_THROW(client->next(EventType::PublicMessage), DataError);
    EXPECT_EQ(client->next(EventType::PublicMessage).message, "olá");
    EXPECT_TRUE(client->isConnected());
}

TEST_F(SmartFoxClient, BadInputEndsTheConnectionAfterTheGoodPacketsBeforeIt)
{
    // The first is a header announcing 0x7fffffff bytes, refused for its length alone. The second
    // is framed correctly, but its room entry does not hold what a room needs.
    for (const QByteArray& bad :
         {QByteArray::fromHex("887fffffff"), pack({Action::RoomAdded, {{"r", Array{1, "x"}}}})}) {
        enterRoom();
        // One write puts good, bad and good packets together: the first must be delivered, and the
        // last must not be, although its bytes have arrived.
        server->send(recorded(FromServer, "public message") + bad + recorded(FromServer, "user entered"));

        EXPECT_TRUE(client->next(EventType::ConnectionLost).reason.startsWith("protocol error: "));
        EXPECT_TRUE(client->has(EventType::PublicMessage));
        EXPECT_FALSE(client->has(EventType::UserEnterRoom));
        EXPECT_EQ(client->mySelf(), nullptr);
        runSocketsUntil([&] { return server->isClosed(); }, "the client to hang up");
    }
}

TEST_F(SmartFoxClient, APacketLargerThanTheSocketsBuffersArrives)
{
    enterRoom();
    const Object params{{"bytes", QByteArray(3 << 20, 'x')}};
    server->send(pack({Action::Extension, {{"c", "large"}, {"p", params}}}));
    // disconnectFromHost() lets Qt finish writing before it closes, so the client meets the
    // hang-up with up to 3 MiB still to read.
    server->socket().disconnectFromHost();
    // EXPECT_TRUE instead of EXPECT_EQ keeps a failure from printing 3 MiB.
    EXPECT_TRUE(client->response("large") == params);
}

TEST_F(SmartFoxClient, APeerThatStopsReadingIsCutOff)
{
    connect();
    const QByteArray megabyte = pack({Action::Extension, {{"bytes", QByteArray(1 << 20, 'x')}}});
    // Nothing turns the event loop or pumps the client here, so about 100 MiB would pile up in the
    // sending Link. It has to close itself instead.
    for (int sent = 0; sent < 100; ++sent)
        server->send(megabyte);
    EXPECT_TRUE(server->isClosed());
}

TEST_F(SmartFoxClient, AConnectionThatNeverStoodFailsAndIsNotLost)
{
    client->connect("127.0.0.1", listener.serverPort());
    accept();
    // Hangs up after the handshake request but before any reply, so the connection was never
    // established and must end as a failed Connection.
    server.reset();
    EXPECT_FALSE(client->next(EventType::Connection).success);

    // Port 70000 lies above the 16-bit limit of 65535. Both ports must fail through the same
    // event, and the client must stay usable between attempts.
    for (const int port : {0, 70000}) {
        client->connect("127.0.0.1", port);
        EXPECT_FALSE(client->next(EventType::Connection).success);
    }
    EXPECT_TRUE(client->events.empty());
}

TEST_F(SmartFoxClient, RequestsThatCannotLeaveAreLoggedAndDropped)
{
    QStringList errors;
    client->addLogListener(LogLevel::Error, [&](const QString& line) { errors.append(line); });
    client->setDebug(true);
    client->ping();
    connect();
    client->sendPublicMessage("to no room");
    client->sendExtension("too long", {{"s", QString(70000, 'x')}});
    client->sendExtension("preBuyCard");

    // This being the first request to arrive proves that none of the earlier ones left. The three
    // errors are the ping without a connection, the message without a room and the string above
    // 65535 bytes.
    expectSent("zone extension");
    client->processEvents();
    EXPECT_EQ(errors.size(), 3);
}

TEST_F(SmartFoxClient, ABrokenLineIsResumedWhereTheServerKeepsThePlace)
{
    connect();
    Message login = unpacked(recorded(FromServer, "login"));
    // With this entry in the login reply a dropped line leads to ConnectionRetry; with the
    // recorded reply unchanged it ends in ConnectionLost.
    login.params.put("rs", qint16(20));
    server->send(pack(login) + recorded(FromServer, "join"));
    server->socket().disconnectFromHost();
    client->next(EventType::ConnectionRetry);

    EXPECT_EQ(accept().params.getString("rt"), "0123abcd");
    play({"handshake"});
    client->next(EventType::ConnectionResume);
    // No join is played on the second connection, so the room must have been kept from the first.
    EXPECT_EQ(client->lastJoinedRoom()->name, "Multi5");

    client->killConnection();
    accept();
    // An error code in the handshake reply refuses the resumption, and the client must then give
    // up and report the loss.
    server->send(pack({Action::Handshake, {{"ec", qint16(28)}}}));
    EXPECT_EQ(client->next(EventType::ConnectionLost).reason, "unknown");
}

} // namespace
} // namespace smartfox
