/*
 * Drives a running sandbox server over real sockets to test parameters, sessions, rollback, login
 * blocks, injected faults, the request log, content files and held answers. The handlers at the
 * top are global objects, constructed before any test runs, and the tests reach them by action,
 * script or path. Many checks read the player's coins: a handler that ran to its end has paid,
 * while one that was refused or stopped beforehand has not. Sandbox time moves through advance(),
 * and awaitHeld() makes sure a request has reached the server before a test goes on.
 */
#include "sandbox/http/ContentHost.h"
#include "sandbox/http/Login.h"
#include "sandbox/http/MediaRoute.h"
#include "tests/sandbox/SandboxTest.h"

#include <QTcpSocket>

namespace sandbox {
namespace {

using smartfox::runSocketsUntil;

// Pays first and throws afterwards, so a refused or failing call shows whether the payment is
// undone with it.
void pay(Call& call)
{
    // Without a receipt each call pays. With one, once() decides, and the short circuit keeps it
    // from being asked about a receipt that was not sent.
    if (!call.has("receipt") || call.once(call.text("receipt")))
        call.player().coins += call.number("amount", 1);
    if (call.text("then") == "refuse")
        throw Refusal("changed my mind");
    // Stands for an unexpected failure: the caller gets status 500, where a Refusal gives an
    // ordinary reply with its message.
    if (call.text("then") == "fail")
        call.fixture("no_such_fixture");
    call.reply["note"] = call.text("note");
}

/// Answers one request with the body of the next.
struct Matchmaker {
    explicit Matchmaker(Sandbox&) {}
    // Empty until the first request; from then on it holds the reply of the latest request, still
    // unanswered.
    std::optional<HttpReply> waiting;
};

void match(Sandbox& sandbox, const HttpRequest& request, const HttpReply& reply)
{
    // The exchange stores the new reply and hands back the previous one in a single step. The
    // first request finds nothing and just waits; the second answers the first with its own body
    // and waits in turn.
    if (const auto earlier = std::exchange(sandbox.service<Matchmaker>().waiting, reply))
        earlier->send({200, request.body});
    // Marks the reply as deliberately left open, which is what heldRequests() counts and
    // awaitHeld() waits for.
    reply.setHeld(true);
}

const Action payAction("test_pay", pay);
// Shares its action name with payAction and is chosen when the parameter "kind" is "special". It
// adds no coins, which the total in the first test relies on.
const Action specialPay("test_pay", {"kind", "special"}, [](Call& call) { call.reply["note"] = "special"; });
// Open access, because the caller has no session yet: this is the script that gives out the sid.
const Script loginScript("test_connect.php", Access::Open, [](Call& call) { logIn(call, "test", call.text("token")); });
const MediaRoute matchRoute("test/match/*", match);

class SandboxHttp : public SandboxTest {
protected:
    SandboxHttp()
    {
        signIn();
        // Starting from zero lets the tests compare coins with exact totals, whatever a new player
        // is given.
        server->players().update(playerId, [](Player& edited) { edited.coins = 0; });
    }

    Transfer startPay() { return startPost("cmd.php", {{"action", "test_pay"}}); }
    void awaitHeld(int count)
    {
        runSocketsUntil([&] { return server->heldRequests() == count; }, "held requests");
    }

    /// Without Qt's client, which tidies paths.
    QByteArray exchange(const QByteArray& requestLine, const QByteArray& body = {})
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server->httpPort());
        // Qt buffers what is written before the connection is up, so there is no need to wait for
        // it here.
        socket.write(requestLine + " HTTP/1.1\r\nHost: localhost\r\nContent-Length: " +
                     QByteArray::number(body.size()) + "\r\n\r\n" + body);
        // The end of the answer is recognised by the server closing the connection; readAll() then
        // has the header and body together.
        runSocketsUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, requestLine);
        return socket.readAll();
    }
};

TEST_F(SandboxHttp, ActionsAndParametersComeInTheQueryTheFormOrTheJsonField)
{
    // Holds the characters that form and query encoding treat specially, a non-ASCII letter, and a
    // literal "%20" that must not be decoded a second time.
    const QString note = "a&b=c d+é%20";
    const Fields action{{"action", "test_pay"}};
    const Fields both{{"action", "test_pay"}, {"note", note}};

    EXPECT_EQ(toText(post("cmd.php", both)["note"]), note);
    EXPECT_EQ(toText(post("cmd.php", {}, both)["note"]), note);
    EXPECT_EQ(toText(post("cmd.php", both, action)["note"]), note);
    EXPECT_EQ(post("cmd.php", {{"json", R"({"amount": 10})"}}, action)["time"], nowMs / 1000);
    EXPECT_EQ(command("test_pay", {{"json", R"({"kind": "special"})"}})["note"], "special");
    // Nesting 100000 levels deep must neither exhaust the stack nor fail the call.
    EXPECT_EQ(
        command("test_pay", {{"json", R"({"note":)" + QString(100000, '[') + QString(100000, ']') + '}'}})["status"],
        "ok");
    // Three plain calls pay 1 each, the JSON amount pays 10, the special one 0 and the nested one
    // 1: 3 + 10 + 0 + 1 = 14.
    EXPECT_EQ(player().coins, 14);

    const auto logged = server->traffic().requests("test_pay");
    ASSERT_EQ(logged.size(), 6u);
    // Entry 1 is the second call, which sent everything in the query, so its form has to be empty.
    EXPECT_EQ(logged[1].query["note"], note);
    EXPECT_TRUE(logged[1].form.isEmpty());
}

TEST_F(SandboxHttp, ACallThatIsRefusedFailsOrIsRepeatedPaysNothing)
{
    // Opening a new session ends the old one, which leaves a sid that was once valid to try below.
    const QString staleSession = std::exchange(sessionId, server->players().openSession(playerId));
    for (const QString& session : {QString(), QString("guess"), staleSession})
        EXPECT_EQ(post("cmd.php", {{"action", "test_pay"}}, {{"sid", session}})["error"], "invalid session");
    EXPECT_EQ(command("test_unknown")["error"], "unknown action");
    EXPECT_EQ(statusOf(startPost("unknown.php")), 404);
    EXPECT_EQ(command("test_pay", {{"amount", "ten"}})["status"], "error");
    EXPECT_EQ(command("test_pay", {{"receipt", "r"}, {"then", "refuse"}}), refusalReply("changed my mind"));
    EXPECT_EQ(statusOf(startPost("cmd.php", {{"action", "test_pay"}, {"receipt", "r"}, {"then", "fail"}})), 500);
    EXPECT_EQ(player().coins, 0);

    // The refused and failed calls above used "r" as well, but their rollback freed it. It pays
    // once here, and the empty receipt, which counts as a receipt too, pays once: 2 coins for four
    // calls.
    for (const char* receipt : {"r", "r", "", ""})
        EXPECT_EQ(command("test_pay", {{"receipt", receipt}})["status"], "ok");
    EXPECT_EQ(player().coins, 2);
}

TEST_F(SandboxHttp, LoginBlocksRunInOrderAndStartEachPlayerOnce)
{
    const auto counting = [](const QString& name, int order) {
        return LoginBlock::Hooks{
            .order = order,
            .newPlayer = [=](Sandbox&, Player& player) { player.state("test")["started"].push_back(name); },
            .reply = [](Call& call) { call.reply["test"] = call.player().state("test")["started"]; }};
    };
    // Registered in the reverse of their order values, so the result shows that the value decides
    // and not the registration.
    const LoginBlock late("test a", counting("late", 1));
    const LoginBlock early("test b", counting("early", 0));
    const Json first = post("test_connect.php", {{"token", "t"}});
    // Added between two logins: the player is no longer new, yet this block has not started them.
    // Its newPlayer hook runs at the second login, while those of the other two do not run again.
    const LoginBlock added("test c", counting("added", 0));
    const Json second = post("test_connect.php", {{"token", "t"}});

    EXPECT_EQ(first["is_new"], true);
    EXPECT_EQ(first["test"], Json::array({"early", "late"}));
    EXPECT_EQ(second["is_new"], false);
    EXPECT_EQ(second["test"], Json::array({"early", "late", "added"}));
    EXPECT_EQ(server->players().findBySession(toText(second["sid"])), server->players().findByLogin("test", "t"));
    EXPECT_EQ(post("test_connect.php")["status"], "error");
}

TEST_F(SandboxHttp, EachFaultSpoilsAsManyAnswersAsItSays)
{
    // paidEach tells on which side of the action a fault strikes: error and refuse come before it
    // and pay 0, cut and malformed spoil the answer after it has paid 1. An empty bodyStart
    // matches any body, so those rows rest on the error code.
    const struct {
        const char* line;
        QNetworkReply::NetworkError error;
        const char* bodyStart;
        int paidEach;
    } cases[] = {
        {"action test_pay error 2 times", QNetworkReply::InternalServerError, "", 0},
        {"script cmd.* error 503 2 times", QNetworkReply::ServiceUnavailableError, "", 0},
        {"action test_* refuse 2 times", QNetworkReply::NoError, R"({"status":"error")", 0},
        {"script * cut 2 times", QNetworkReply::RemoteHostClosedError, "", 1},
        {"action test_pay malformed 2 times", QNetworkReply::NoError, "<b>", 1},
    };
    // Stays set through all the cases to show that a fault for another action does not touch
    // test_pay.
    server->fault("action another drop");
    for (const auto& [line, error, bodyStart, paidEach] : cases) {
        SCOPED_TRACE(line);
        const qint64 before = player().coins;
        server->fault(line);
        for (int attempt = 0; attempt < 2; ++attempt) {
            const Transfer transfer = startPay();
            EXPECT_TRUE(finish(transfer).startsWith(bodyStart));
            EXPECT_EQ(transfer->error(), error);
        }
        EXPECT_EQ(command("test_pay")["status"], "ok");
        // The last 1 is the unspoiled third call, which proves the fault has run out. For a cut
        // that makes 2 * 1 + 1 = 3, for an error 2 * 0 + 1 = 1.
        EXPECT_EQ(player().coins - before, 2 * paidEach + 1);
    }
}

TEST_F(SandboxHttp, ADelayHoldsTheAnswerOnTheSandboxsClock)
{
    server->fault("action test_pay delay 2.5 1 time");
    const Transfer transfer = startPay();
    // The request must have arrived before the clock moves, as the delay counts from there. The
    // coin is already paid: only the answer is late.
    awaitHeld(1);
    EXPECT_EQ(player().coins, 1);

    // A delay of 2.5 seconds is 2500 ms, so the answer is still held at 2499 and leaves with the
    // next millisecond.
    advance(2499);
    EXPECT_EQ(server->heldRequests(), 1);
    advance(1);
    EXPECT_EQ(server->heldRequests(), 0);
    EXPECT_EQ(statusOf(transfer), 200);
}

TEST_F(SandboxHttp, AStalledRequestRunsWhenClearedUnlessItsClientHasGone)
{
    server->fault("action test_pay stall");
    const Transfer patient = startPay();
    const Transfer impatient = startPay();
    awaitHeld(2);
    impatient->abort();
    // The server has to notice the lost client before the stall is cleared, or both requests could
    // run and pay.
    awaitHeld(1);

    server->fault("clear action another");
    EXPECT_EQ(player().coins, 0);
    server->fault("clear action test_pay");
    EXPECT_EQ(statusOf(patient), 200);
    EXPECT_EQ(player().coins, 1);
}

TEST_F(SandboxHttp, FaultsAreSwitchedOverHttpEvenWhileDown)
{
    EXPECT_TRUE(exchange("POST /sandbox/fault", "down").startsWith("HTTP/1.1 200"));
    // Status 0 means that no HTTP answer came at all.
    EXPECT_EQ(statusOf(startPay()), 0);
    EXPECT_FALSE(connectClient()->isConnected());

    // Each line breaks the grammar in one way, such as an unknown word, a missing or negative
    // delay, a count without "times" or a count of zero.
    for (const char* line : {"", "down now", "script", "script x", "scrpit x cut", "script x delay",
                             "script x delay -1", "script x delay nan", "script x error 200", "script x cut 2",
                             "script x cut 0 times", "script x silence", "connection * drop 2 times", "clear script"})
        EXPECT_TRUE(exchange("POST /sandbox/fault", line).startsWith("HTTP/1.1 400")) << line;
    EXPECT_TRUE(exchange("GET /sandbox/fault").startsWith("HTTP/1.1 405"));

    // A bare "clear" lifts every fault, "down" included, and the trailing newline is accepted.
    exchange("POST /sandbox/fault", "clear\n");
    EXPECT_EQ(statusOf(startPay()), 200);
    EXPECT_EQ(player().coins, 1);
}

TEST_F(SandboxHttp, RepliesCanBeRewrittenAndTheLogIsBounded)
{
    server->traffic().rewriteReplies("test_pay", [](Json& reply) { reply.erase("status"); });
    EXPECT_FALSE(command("test_pay").contains("status"));
    EXPECT_TRUE(command("test_unknown").contains("status"));

    // Starting at 1 records kLogSize - 1 fillers. With the two commands that is one entry too
    // many, so test_pay drops out and test_unknown becomes the oldest.
    for (size_t count = 1; count < Traffic::kLogSize; ++count)
        server->traffic().record(HttpRequest{.script = "filler"});
    EXPECT_EQ(server->traffic().requests().size(), Traffic::kLogSize);
    EXPECT_EQ(server->traffic().requests().front().action, "test_unknown");
}

TEST_F(SandboxHttp, TheContentHostServesItsFolderAndNothingElse)
{
    QDir(dataDir.path()).mkpath("content/bundles");
    // "content-secret" lies beside the folder and begins with its name, so comparing paths by
    // prefix alone would let it through.
    for (const char* name : {"content/bundles/a b.json", "content-secret"}) {
        QFile file(dataDir.filePath(name));
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write("12345");
    }
    // A link inside the folder that leads out of it must be refused like a direct path.
    QFile::link(dataDir.filePath("content-secret"), dataDir.filePath("content/link"));
    server->service<ContentHost>().setFolder(dataDir.filePath("content"));

    EXPECT_TRUE(exchange("GET /content/bundles/a%20b.json?v=2").endsWith("\r\n\r\n12345"));
    const QByteArray head = exchange("HEAD /content/bundles/a%20b.json");
    EXPECT_TRUE(head.contains("Content-Length: 5\r\n") && head.endsWith("\r\n\r\n"));
    EXPECT_TRUE(exchange("POST /content/bundles/a%20b.json").startsWith("HTTP/1.1 405"));
    // These are the folder itself, a subfolder, the link, climbing out in plain and encoded form,
    // an absolute path, and a zero byte before a harmless ending.
    for (const QByteArray path : {"", "bundles", "link", "../content-secret", "%2e%2e%2fcontent-secret", "/etc/passwd",
                                  "bundles/a%20b.json%00.png"})
        EXPECT_TRUE(exchange("GET /content/" + path).startsWith("HTTP/1.1 404")) << path.data();

    server->fault("file bundles/* cut");
    // A cut sends half of the body: 2 of the 5 bytes.
    EXPECT_TRUE(exchange("GET /content/bundles/a%20b.json").endsWith("\r\n\r\n12"));
}

TEST_F(SandboxHttp, AMediaRouteMayAnswerLater)
{
    QNetworkRequest request(QUrl(QString("http://127.0.0.1:%1/test/match/1").arg(server->mediaPort())));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const Transfer first(network.post(request, "first"));
    // Fixes the order of arrival; otherwise the second request might be the one left waiting.
    awaitHeld(1);
    const Transfer second(network.post(request, "second"));

    EXPECT_EQ(finish(first), "second");
    // The second request is still held here, so this also covers shutting the server down with an
    // open reply.
    server.reset();
}

} // namespace
} // namespace sandbox
