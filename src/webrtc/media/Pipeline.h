#pragma once

#include "webrtc/Media.h"

#include <memory>

struct _GstElement;

namespace webrtc {

class Mailbox;

/// The running GStreamer pipeline of one connection: a webrtcbin, and the way of the video to or from it.
class Pipeline {
public:
    /// Throws std::runtime_error where GStreamer lacks a plugin.
    Pipeline(const Video& video, std::shared_ptr<Mailbox> mailbox);

    _GstElement* peer() const { return m_peer; }
    void send(const QImage& picture);
    void send(const EncodedFrame& frame);
    void requestKeyFrame();

    static int count();

private:
    struct Stop {
        void operator()(_GstElement* pipeline) const;
    };

    _GstElement* element(const char* name) const;
    void reportFailures();
    void setUpSending(const Video& video);
    void setUpReceiving(const Video& video);

    std::shared_ptr<Mailbox> m_mailbox;
    std::unique_ptr<_GstElement, Stop> m_pipeline;
    // These belong to the pipeline.
    _GstElement* m_peer = nullptr;
    /// Where the video enters or leaves.
    _GstElement* m_end = nullptr;
};

} // namespace webrtc
