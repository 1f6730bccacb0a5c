#pragma once

#include "webrtc/Media.h"

#include <memory>

namespace webrtc {

class Mailbox;
class Peer;

/// A WebRTC connection that carries one VP8 video in one direction, without STUN or TURN servers.
///
/// It belongs to the thread that made it. No callback runs inside a call, or after the connection is destroyed, which
/// closes it; a callback may destroy it. The media framework is neither loaded nor started until some connection is
/// given its video.
class PeerConnection {
public:
    using Reach = webrtc::Reach;
    using Done = std::function<void(const Outcome&)>;

    explicit PeerConnection(Handlers handlers, Reach reach = Reach::AllNetworks);
    ~PeerConnection();
    PeerConnection(const PeerConnection&) = delete;
    PeerConnection& operator=(const PeerConnection&) = delete;

    /// Once, before the negotiation. Where this machine cannot carry the video, every step of that fails and says why.
    void addVideo(const Video& video);

    void createOffer(Done done);
    void createAnswer(Done done);
    void setLocalDescription(const SessionDescription& description, Done done);
    void setRemoteDescription(const SessionDescription& description, Done done);
    /// With the candidates found so far.
    QString localDescription() const;

    /// ICE and DTLS are both through. What is sent before that is dropped.
    bool isConnected() const;
    /// Top row first.
    void send(const QImage& picture);
    void send(const EncodedFrame& frame);
    /// Asks the sender of the incoming video for a key frame.
    void requestKeyFrame();

    /// How many media pipelines this process holds.
    static int pipelineCount();

private:
    void fail(const QString& errorType, const QString& errorMessage, Done done);

    Reach m_reach;
    std::shared_ptr<Mailbox> m_mailbox;
    std::unique_ptr<Peer> m_peer;
    QString m_whyNoPipeline = "The connection has no video";
};

} // namespace webrtc
