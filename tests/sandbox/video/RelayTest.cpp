/*
 * Runs real WebRTC connections through the sandbox's video relay, with publishers and players
 * meeting by room and stream name. Each client posts an offer over HTTP, applies the answer and
 * waits until connected; pictures then flow on their own from a timer. What a player sees is
 * recognised by the colour of the wall its publisher films. Everything runs on one event loop, so
 * each wait must keep the sockets running instead of blocking.
 */
#include "sandbox/video/Relay.h"
#include "tests/sandbox/SandboxTest.h"
#include "webrtc/PeerConnection.h"

#include <QImage>
#include <QTimer>

namespace sandbox {
namespace {

using smartfox::runSocketsUntil;
using testing::HasSubstr;
using testing::Not;
using webrtc::PeerConnection;
using Direction = webrtc::Video::Direction;

/// One end of a stream. A sender films a wall of one colour.
struct Client {
    // The callbacks hold a pointer to this object, so a client must stay where it was built.
    // Without a valid wall colour the timer never starts and the client only receives.
    explicit Client(const webrtc::Video& video, const QColor& wall = {})
        : connection({.picture = [this](const QImage& picture) { latest = picture; }})
    {
        connection.addVideo(video);
        if (!wall.isValid())
            return;
        shutter.callOnTimeout([this, wall] {
            // Neither side is a multiple of the 16-pixel blocks of VP8 (642 = 40 x 16 + 2, 482 =
            // 30 x 16 + 2), so the padded edges are exercised as well.
            QImage picture(642, 482, QImage::Format_RGB32);
            picture.fill(wall);
            connection.send(picture);
        });
        shutter.start(50);
    }

    void waitToSee(const QColor& wall)
    {
        // VP8 is lossy, so the hue may be off by up to 8 degrees. Green at 120 and blue at 240
        // stay far apart.
        const auto seesIt = [&] {
            return !latest.isNull() && std::abs(latest.pixelColor(9, 9).hue() - wall.hue()) < 9;
        };
        runSocketsUntil(seesIt, "a picture in " + wall.name());
    }

    PeerConnection connection;
    QTimer shutter;
    QImage latest;
};

class RelayTest : public SandboxTest {
protected:
    // Turns a step that reports through a callback into a plain call. The callback writes to a
    // local variable, so the function must not return before the outcome has arrived.
    static webrtc::Outcome await(const std::function<void(PeerConnection::Done)>& step)
    {
        std::optional<webrtc::Outcome> outcome;
        step([&](const webrtc::Outcome& given) { outcome = given; });
        runSocketsUntil([&] { return outcome.has_value(); }, "a step of the negotiation");
        EXPECT_FALSE(outcome->isError()) << outcome->errorMessage.toStdString();
        return *outcome;
    }

    Transfer send(const QByteArray& method, const QString& path, const QByteArray& body)
    {
        QNetworkRequest request(QString("http://127.0.0.1:%1/rtc/v1/%2").arg(server->mediaPort()).arg(path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/sdp");
        return Transfer(network.sendCustomRequest(request, method, body));
    }

    static QByteArray offerOf(Client& client)
    {
        // The offer must be set as the local description before it is sent, or the answer could
        // not be applied later.
        const auto offer = await([&](auto done) { client.connection.createOffer(done); }).description;
        await([&](auto done) { client.connection.setLocalDescription(offer, done); });
        return offer.sdp.toUtf8();
    }

    /// Gives the answer.
    std::string connect(Client& client, const QString& path)
    {
        const QByteArray offer = offerOf(client);
        // The offer lists no addresses of the client, so the client has to reach the relay at the
        // address given in the answer.
        EXPECT_THAT(offer.toStdString(), Not(HasSubstr("a=candidate")));
        const Transfer transfer = send("POST", path, offer);
        const webrtc::SessionDescription answer{webrtc::SessionDescription::Type::Answer, finish(transfer)};
        EXPECT_EQ(statusOf(transfer), 201);
        // The connection can start only now, because the answer brings the relay's address, its
        // ICE credentials and its fingerprint.
        await([&](auto done) { client.connection.setRemoteDescription(answer, done); });
        runSocketsUntil([&] { return client.connection.isConnected(); }, "ICE and DTLS");
        return answer.sdp.toStdString();
    }
};

TEST_F(RelayTest, APlayerMayComeFirstAndFollowsANewPublisher)
{
    // Nobody publishes yet, so the relay has to keep the player waiting and attach it once a
    // publisher comes.
    Client player({Direction::ReceiveOnly});
    connect(player, "whip-play/?app=room&stream=ann");

    // The first goes on sending: it is the relay that must drop it.
    Client first({Direction::SendOnly}, Qt::green);
    connect(first, "whip/?app=room&stream=ann");
    player.waitToSee(Qt::green);
    Client second({Direction::SendOnly}, Qt::blue);
    connect(second, "whip/?app=room&stream=ann");
    player.waitToSee(Qt::blue);
    // The player and the second publisher remain; the first was dropped while still sending.
    EXPECT_EQ(server->service<Relay>().connectionCount(), 2);
}

TEST_F(RelayTest, LatePlayersGetTheirOwnRoomsStreamUnderTheirOwnPayloadType)
{
    Client here({Direction::SendOnly}, Qt::green);
    // Both rooms use the stream name "ann", so only the room tells them apart. This publisher also
    // numbers its VP8 packets 101.
    Client elsewhere({.direction = Direction::SendOnly, .payloadType = 101}, Qt::blue);
    EXPECT_THAT(connect(here, "whip/?app=one&stream=ann"), HasSubstr("a=recvonly"));
    connect(elsewhere, "whip/?app=two&stream=ann");

    // The player asks for payload type 120, so the relay must renumber the packets it forwards;
    // with the publisher's number the player could not decode them.
    Client player({.direction = Direction::ReceiveOnly, .payloadType = 120});
    Client otherPlayer({Direction::ReceiveOnly});
    const std::string answer = connect(player, "whip-play/?app=one&stream=ann");
    connect(otherPlayer, "whip-play/?app=two&stream=ann");
    for (const char* line : {"a=sendonly", "a=rtpmap:120 VP8/90000", "a=rtcp-mux", "a=fingerprint:", " 127.0.0.1 "})
        EXPECT_THAT(answer, HasSubstr(line));
    player.waitToSee(Qt::green);
    otherPlayer.waitToSee(Qt::blue);

    server->fault("down");
    advance(200);
    EXPECT_EQ(server->service<Relay>().connectionCount(), 0);
}

TEST_F(RelayTest, AnswersPreflightsAndRefusesWhatItCannotServe)
{
    Client client({Direction::SendOnly});
    // One valid offer is the base for the altered ones below, so each of those is refused for the
    // single thing taken out or replaced.
    const QByteArray offer = offerOf(client);
    const auto without = [&](const QString& line) {
        // The dot stops at a line end, so exactly the matching lines go, each with its line break.
        return QString(offer).remove(QRegularExpression(line + ".*\n")).toUtf8();
    };
    const QString path = "whip/?app=room&stream=ann";
    const std::tuple<QByteArray, QString, QByteArray, int> cases[] = {
        {"OPTIONS", path, "", 204},
        {"GET", path, "", 405},
        {"POST", "whip/?app=room", offer, 400},
        {"POST", path, "", 400},
        {"POST", path, "a=rtpmap:96 VP8/90000", 400},
        {"POST", path, QByteArray(offer).replace("VP8", "H264"), 400},
        {"POST", path, without("a=fingerprint"), 400},
        {"POST", path, without("a=ice-pwd"), 400},
        {"POST", path, without("a=mid"), 400},
    };
    for (const auto& [method, target, body, status] : cases) {
        const Transfer transfer = send(method, target, body);
        EXPECT_EQ(statusOf(transfer), status) << method.data() << ' ' << body.data();
        // Refusals need this header too, or a browser page from another origin could not read the
        // status.
        EXPECT_EQ(transfer->rawHeader("Access-Control-Allow-Origin"), "*");
    }
    // A refused offer must not leave a half-made connection behind.
    EXPECT_EQ(server->service<Relay>().connectionCount(), 0);
}

} // namespace
} // namespace sandbox
