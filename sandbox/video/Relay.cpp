/*
 * Turns posted WebRTC offers into peer connections and copies encoded frames from a stream's
 * publisher to its players. A request goes through serve, which adds a peer to the list, and
 * negotiate, which sets the two descriptions; answer replies once the candidates are gathered.
 * From then on forward runs for each frame that a publisher delivers. The callbacks hold
 * references to list entries, so a peer must keep its address until it is removed, and removing it
 * ends its connection and its timer together.
 */
#include "sandbox/video/Relay.h"

#include "sandbox/Sandbox.h"
#include "sandbox/frame/Faults.h"
#include "sandbox/http/MediaRoute.h"
#include "sandbox/video/Offer.h"
#include "webrtc/PeerConnection.h"

#include <QTimer>

namespace sandbox {
namespace {

using Role = Relay::Role;
using webrtc::Outcome;
using webrtc::Video;

constexpr size_t kMostConnections = 64;
constexpr qint64 kFaultCheckMs = 100;
/// In real time, like all that happens on a peer connection.
constexpr std::chrono::seconds kTimeToConnect{30};

/// A page from any origin may call, so that a browser can be the other peer.
HttpResponse response(int status, const QByteArray& body = {}, const QByteArray& contentType = "text/plain")
{
    return {status,
            body,
            contentType,
            {{"Access-Control-Allow-Origin", "*"},
             {"Access-Control-Allow-Methods", "POST, OPTIONS"},
             {"Access-Control-Allow-Headers", "Content-Type"}}};
}

MediaRoute::Handler serveAs(Role role)
{
    return [role](Sandbox& sandbox, const HttpRequest& request, const HttpReply& reply) {
        sandbox.service<Relay>().serve(role, request, reply);
    };
}

const MediaRoute publish("rtc/v1/whip/", serveAs(Role::Publisher));
const MediaRoute play("rtc/v1/whip-play/", serveAs(Role::Player));

} // namespace

// Callbacks capture the address of a peer. A std::list keeps that address valid while other peers
// are added or removed; a vector would move them.
struct Relay::Peer {
    Role role;
    QString stream;
    HttpReply reply;
    std::unique_ptr<webrtc::PeerConnection> connection;
    // The context object of the connect timer: it dies with the peer, so the timer cannot fire on
    // a reference that is gone.
    std::unique_ptr<QObject> lifetime = std::make_unique<QObject>();
    bool isAnswered = false;
    /// Of a player: it has had a key frame of the present publisher.
    bool isInStep = false;

    bool is(Role wanted, const QString& ofStream) const { return role == wanted && stream == ofStream; }
};

Relay::Relay(Sandbox& sandbox) : m_timers(sandbox.scheduler())
{
    // Checked on a timer, so peers may outlive the start of an outage by up to one interval; while
    // it lasts, new ones are closed at the next tick.
    m_timers.every(kFaultCheckMs, [this, &sandbox] {
        if (sandbox.faults().isDown())
            closeAll();
    });
}

Relay::~Relay() = default;

int Relay::connectionCount() const
{
    return int(m_peers.size());
}

void Relay::closeAll()
{
    m_peers.clear();
}

void Relay::serve(Role role, const HttpRequest& request, const HttpReply& reply)
{
    // A browser's preflight carries no offer, so it is answered before the query and the body are
    // looked at.
    if (request.method == "OPTIONS")
        return reply.send(response(204));
    if (request.method != "POST")
        return reply.send(response(405, "Post an offer.\n"));
    const QString app = request.query.value("app");
    const QString name = request.query.value("stream");
    if (app.isEmpty() || name.isEmpty())
        return reply.send(response(400, "Name an app and a stream.\n"));
    const std::optional<Offer> offer = Offer::parse(request.body);
    if (!offer)
        return reply.send(response(400, "Offer VP8 video.\n"));
    // Peers still negotiating count too: with 64 in the list, the next offer gets 503.
    if (m_peers.size() >= kMostConnections)
        return reply.send(response(503, "The relay is full.\n"));

    // Encoding the app keeps the joining slash unambiguous: app "a/b" with stream "c" gives
    // "a%2Fb/c", while app "a" with stream "b/c" gives "a/b/c". The peer enters the list before
    // its connection is made, because the handlers need its final address.
    Peer& peer = m_peers.emplace_back(Peer{role, QUrl::toPercentEncoding(app) + '/' + name, reply});
    peer.connection =
        std::make_unique<webrtc::PeerConnection>(handlersOf(peer), webrtc::PeerConnection::Reach::LoopbackOnly);
    // The direction is the relay's own: it receives from a publisher and sends to a player.
    peer.connection->addVideo({role == Role::Publisher ? Video::Direction::ReceiveOnly : Video::Direction::SendOnly,
                               Video::Form::EncodedFrames, offer->payloadType});
    QTimer::singleShot(kTimeToConnect, peer.lifetime.get(), [this, &peer] {
        if (!peer.connection->isConnected())
            close(peer);
    });
    negotiate(peer, offer->sdp);
}

webrtc::Handlers Relay::handlersOf(Peer& peer)
{
    return {
        // There is no later way to send candidates, so the answer waits for them.
        .gatheringComplete = [this, &peer] { answer(peer); },
        .iceConnectionChange =
            [this, &peer](webrtc::IceConnectionState state) {
                // Other state changes leave the peer in place; one that never connects is left to
                // the timer in serve.
                if (state == webrtc::IceConnectionState::Failed)
                    close(peer);
            },
        .frame = [this, &peer](const webrtc::EncodedFrame& frame) { forward(peer, frame); },
        .keyFrameRequest = [this, &peer] { requestKeyFrame(peer.stream); },
        .failure = [this, &peer](const QString&) { close(peer); },
    };
}

// Runs remote description, answer and local description in turn, each step started by the success
// of the one before. The last has nothing to follow it, as gatheringComplete leads on to answer.
void Relay::negotiate(Peer& peer, const QString& offer)
{
    const auto then = [this, &peer](webrtc::PeerConnection::Done next) {
        return [this, &peer, next](const Outcome& outcome) {
            if (!outcome.isError())
                return next(outcome);
            // The reply belongs to the peer, so it has to be sent before close destroys both.
            peer.reply.send(response(400, outcome.errorMessage.toUtf8() + '\n'));
            close(peer);
        };
    };
    const auto adoptAnswer = [then, &peer](const Outcome& created) {
        peer.connection->setLocalDescription(created.description, then([](const Outcome&) {}));
    };
    const auto createAnswer = [=, &peer](const Outcome&) { peer.connection->createAnswer(then(adoptAnswer)); };
    peer.connection->setRemoteDescription({webrtc::SessionDescription::Type::Offer, offer}, then(createAnswer));
}

void Relay::answer(Peer& peer)
{
    // Only the first call replies; a repeated one ends here.
    if (std::exchange(peer.isAnswered, true))
        return;
    if (!peer.reply.isWaiting())
        return close(peer);
    // Read from the connection now, not from the earlier createAnswer result, so that it includes
    // the gathered candidates.
    peer.reply.send(response(201, peer.connection->localDescription().toUtf8(), "application/sdp"));
    if (peer.role != Role::Publisher)
        return;

    // The old publisher goes only when the new one has its answer, so a failed offer does not
    // interrupt the stream. Publishers still negotiating stay, and replace this one when they are
    // answered.
    m_peers.remove_if([&](const Peer& other) {
        return &other != &peer && other.isAnswered && other.is(Role::Publisher, peer.stream);
    });
    // Delta frames of the new publisher build on pictures these players never had, so each waits
    // for a key frame again.
    for (Peer& player : m_peers) {
        if (player.is(Role::Player, peer.stream))
            player.isInStep = false;
    }
}

void Relay::forward(const Peer& publisher, const webrtc::EncodedFrame& frame)
{
    for (Peer& player : m_peers) {
        if (!player.is(Role::Player, publisher.stream) || !player.connection->isConnected())
            continue;
        // A key frame puts the player in step and later delta frames keep it there. Until then
        // delta frames are withheld, and each one withheld asks the publisher for a key frame.
        player.isInStep |= frame.isKeyFrame;
        if (player.isInStep)
            player.connection->send(frame);
        else
            publisher.connection->requestKeyFrame();
    }
}

void Relay::requestKeyFrame(const QString& stream)
{
    for (const Peer& publisher : m_peers) {
        if (publisher.is(Role::Publisher, stream))
            publisher.connection->requestKeyFrame();
    }
}

// Finds the peer by address. The caller's reference is dead afterwards.
void Relay::close(const Peer& peer)
{
    m_peers.remove_if([&](const Peer& each) { return &each == &peer; });
}

} // namespace sandbox
