// The media framework's side of a connection. It lives in a library of its own, which the first video loads, so that
// a program starts without linking the framework.
#pragma once

#include "webrtc/Media.h"

#include <memory>

namespace webrtc {

class Mailbox;

/// One connection's running media: its negotiation and its video. It reports through the mailbox it was given.
class Peer {
public:
    using Done = std::function<void(const Outcome&)>;

    virtual ~Peer() = default;

    virtual void create(SessionDescription::Type type, Done done) = 0;
    virtual void apply(bool isLocal, const SessionDescription& description, Done done) = 0;
    virtual QString localDescription() const = 0;
    virtual bool isConnected() const = 0;
    virtual void send(const QImage& picture) = 0;
    virtual void send(const EncodedFrame& frame) = 0;
    virtual void requestKeyFrame() = 0;
};

/// What the media library offers; it hands it out through `k_MediaEntryPoint`.
struct MediaEntry {
    /// Throws std::runtime_error where the framework cannot carry the video.
    std::unique_ptr<Peer> (*open)(const Video& video, std::shared_ptr<Mailbox> mailbox, Reach reach);
    /// How many media pipelines this process holds.
    int (*pipelineCount)();
};

inline constexpr char k_MediaLibrary[] = "vantry-media";
inline constexpr char k_MediaEntryPoint[] = "vantry_media_entry";
using MediaEntryPoint = const MediaEntry* (*)();

} // namespace webrtc
