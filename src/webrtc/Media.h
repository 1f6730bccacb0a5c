// What a peer connection carries, and what it reports.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QImage;

namespace webrtc {

/// One frame of VP8, as it travels.
struct EncodedFrame {
    QByteArray bytes;
    bool isKeyFrame = false;
};

/// The one video stream of a connection.
struct Video {
    enum class Direction { SendOnly, ReceiveOnly };
    /// Pictures are encoded and decoded by the connection; encoded frames pass through as they are.
    enum class Form { Pictures, EncodedFrames };

    Direction direction;
    Form form = Form::Pictures;
    /// An answer must use the number that the offer gives to VP8.
    int payloadType = 96;
};

struct Track {
    enum class Kind { Audio, Video };

    Kind kind;
    QString id;
};

struct IceCandidate {
    QString candidate;
    int sdpMLineIndex = 0;
};

enum class IceConnectionState { New, Checking, Connected, Completed, Failed, Disconnected, Closed };
QString nameOf(IceConnectionState state);

struct SessionDescription {
    enum class Type { Offer, Answer };

    Type type = Type::Offer;
    QString sdp;
};

/// How a step of the negotiation ended.
struct Outcome {
    QString errorType;
    QString errorMessage;
    /// The offer or answer that was asked for.
    SessionDescription description;

    bool isError() const { return !errorType.isEmpty(); }
};

/// Which of this machine's addresses a connection offers.
enum class Reach { AllNetworks, LoopbackOnly };

/// Any of these may be empty. They run from the event loop of the connection's own thread, and must not throw.
struct Handlers {
    std::function<void(const IceCandidate&)> iceCandidate;
    /// The local description now holds every candidate.
    std::function<void()> gatheringComplete;
    std::function<void(IceConnectionState)> iceConnectionChange;
    std::function<void(const Track&)> track;
    /// Top row first. A thread that falls behind gets only the latest.
    std::function<void(const QImage&)> picture;
    std::function<void(const EncodedFrame&)> frame;
    /// The other side cannot go on from the encoded frames it has.
    std::function<void()> keyFrameRequest;
    /// Media has stopped for good.
    std::function<void(const QString& why)> failure;
};

} // namespace webrtc
