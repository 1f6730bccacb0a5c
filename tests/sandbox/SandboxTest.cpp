/*
 * Runs the sandbox in the test's own process and talks to it over HTTP and game sockets. A command
 * goes through post and startPost, then finish keeps the sockets running until the reply is
 * complete and its body can be parsed. Server time is read from nowMs, so it stands still until a
 * test moves it.
 */
#include "tests/sandbox/SandboxTest.h"

#include "sandbox/http/Login.h"

#include <QNetworkProxy>

namespace sandbox {
namespace {

using smartfox::EventType;

QByteArray encoded(const Fields& fields)
{
    QByteArrayList pairs;
    // A plus sign in a value is already escaped when spaces become plus signs, so the two stay
    // distinct: "a b+c" gives "a+b%2Bc".
    for (const auto& [key, value] : fields.asKeyValueRange())
        pairs.append(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value, " ").replace(' ', '+'));
    return pairs.join('&');
}

} // namespace

void SandboxTest::restart()
{
    network.setProxy(QNetworkProxy::NoProxy);
    // Without this, the old sandbox would still be alive on the data folder while the new one is
    // being built.
    server.reset();
    server = std::make_unique<Sandbox>(Options{.dataDir = dataDir.path(), .nowUtcMs = [this] { return nowMs; }});
}

void SandboxTest::advance(qint64 milliseconds)
{
    // The last step is cut to fit: 120 ms runs as 50, 50 and 20.
    for (const qint64 end = nowMs + milliseconds; nowMs < end;) {
        nowMs = std::min(nowMs + 50, end);
        server->tick();
    }
}

void SandboxTest::signIn()
{
    playerId = createPlayer(*server);
    sessionId = server->players().openSession(playerId);
}

SandboxTest::Transfer SandboxTest::startPost(const QString& script, const Fields& form, Fields query)
{
    // A test may pass its own session to override the current one.
    if (!query.contains("sid"))
        query.insert("sid", sessionId);
    QNetworkRequest request(QUrl(server->httpUrl() + script + '?' + encoded(query)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return Transfer(network.post(request, encoded(form)));
}

// The body can be read only once, but statusOf still works afterwards because the status stays
// with the reply.
QByteArray SandboxTest::finish(const Transfer& transfer)
{
    smartfox::runSocketsUntil([&] { return transfer->isFinished(); }, transfer->url().path());
    return transfer->isOpen() ? transfer->readAll() : QByteArray();
}

int SandboxTest::statusOf(const Transfer& transfer)
{
    finish(transfer);
    return transfer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

Json SandboxTest::post(const QString& script, const Fields& form, const Fields& query)
{
    return Json::parse(finish(startPost(script, form, query)).toStdString());
}

Json SandboxTest::command(const QString& action, Fields form)
{
    form.insert("action", action);
    return post("cmd.php", form);
}

std::unique_ptr<smartfox::WatchedClient> SandboxTest::connectClient()
{
    auto client = std::make_unique<smartfox::WatchedClient>();
    client->connect("127.0.0.1", server->gamePort());
    client->next(EventType::Connection);
    return client;
}

std::unique_ptr<smartfox::WatchedClient> SandboxTest::enter(const QString& zone, const QString& userName,
                                                            const QString& room)
{
    auto client = connectClient();
    client->login(userName, "", zone);
    client->next(EventType::Login);
    if (!room.isEmpty()) {
        client->joinRoom(room);
        client->next(EventType::RoomJoin);
    }
    return client;
}

} // namespace sandbox
