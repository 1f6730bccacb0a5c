// The fixture for testing the sandbox's rules without the game: a sandbox on a stepped clock, reached over real
// sockets.
#pragma once

#include "sandbox/http/Backend.h"
#include "tests/smartfox/WatchedClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace sandbox {

class SandboxTest : public testing::Test {
protected:
    using Transfer = std::unique_ptr<QNetworkReply>;

    SandboxTest() { restart(); }

    /// A new sandbox on the same data folder.
    void restart();
    /// Moves the clock on in steps of 50 ms, and ticks at each.
    void advance(qint64 milliseconds);

    /// Makes a new player, whose session the requests carry from then on.
    void signIn();
    Player player() const { return server->players().get(playerId); }

    Transfer startPost(const QString& script, const Fields& form = {}, Fields query = {});
    /// Waits for the end of the transfer, and gives its body.
    static QByteArray finish(const Transfer& transfer);
    static int statusOf(const Transfer& transfer);
    Json post(const QString& script, const Fields& form = {}, const Fields& query = {});
    /// Posts an action of "cmd.php".
    Json command(const QString& action, Fields form = {});

    std::unique_ptr<smartfox::WatchedClient> connectClient();
    /// Connects, logs in and, when a room is named, joins it.
    std::unique_ptr<smartfox::WatchedClient> enter(const QString& zone, const QString& userName,
                                                   const QString& room = {});

    qint64 nowMs = 1'700'000'000'000;
    QTemporaryDir dataDir;
    std::unique_ptr<Sandbox> server;
    QNetworkAccessManager network;
    QString playerId;
    QString sessionId;
};

} // namespace sandbox
