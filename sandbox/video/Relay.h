#pragma once

#include "sandbox/frame/Timers.h"
#include "sandbox/http/HttpServer.h"
#include "webrtc/Media.h"

#include <list>

namespace sandbox {

class Sandbox;

/// The media server of the video chat. It answers each offer with a peer connection of its own, and hands the frames
/// of a stream's publisher to that stream's players as they are. Either side may come first, and a new publisher takes
/// the place of the last.
class Relay {
public:
    enum class Role { Publisher, Player };

    explicit Relay(Sandbox& sandbox);
    ~Relay();

    /// Serves one request to the publish or the play path.
    void serve(Role role, const HttpRequest& request, const HttpReply& reply);

    int connectionCount() const;
    void closeAll();

private:
    struct Peer;

    webrtc::Handlers handlersOf(Peer& peer);
    void negotiate(Peer& peer, const QString& offer);
    void answer(Peer& peer);
    void forward(const Peer& publisher, const webrtc::EncodedFrame& frame);
    void requestKeyFrame(const QString& stream);
    void close(const Peer& peer);

    std::list<Peer> m_peers;
    Timers m_timers;
};

} // namespace sandbox
