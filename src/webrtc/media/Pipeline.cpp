/*
 * Builds a GStreamer pipeline from a text description, connects it to webrtcbin and moves the
 * video in or out. The constructor makes the elements, hooks up errors, signals and probes for one
 * direction, and starts the pipeline last, so that nothing arrives before its handler is there.
 * Video to send is pushed into the element named end; received video leaves by it on a streaming
 * thread and goes to the mailbox. The callbacks hold the mailbox and not the Pipeline object.
 */
#include "webrtc/media/Pipeline.h"

#include "webrtc/Mailbox.h"

#include <QRandomGenerator>
#include <QSysInfo>

#define GST_USE_UNSTABLE_API
#include <gst/app/app.h>
#include <gst/video/video.h>
#include <gst/webrtc/webrtc.h>

#include <atomic>

namespace webrtc {
namespace {

using Probe = CCallback<GstPadProbeReturn, GstPad*, GstPadProbeInfo*>;

/// The layout of QImage::Format_RGB32.
constexpr const char* k_PixelFormat = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "BGRx" : "xRGB";

std::atomic_int livingPeers = 0;

// The text holds two separate pieces, webrtcbin and the way of the video, which setUpSending or
// setUpReceiving joins. The appsrc and the appsink are both named end, so that the constructor
// finds either by the same name. The source string stops among the element's properties, so the
// string after it has to begin with more of them.
QString describe(const Video& video)
{
    const QString peer = "webrtcbin name=peer bundle-policy=max-bundle latency=80 ";
    const QString source = "appsrc name=end is-live=true do-timestamp=true format=time leaky-type=downstream ";
    const QString pay = " ! rtpvp8pay name=payloader picture-id-mode=15-bit mtu=1200";
    const QString depay = "rtpvp8depay name=depayloader request-keyframe=true wait-for-keyframe=true ! ";
    const QString sink = "appsink name=end sync=false async=false emit-signals=true enable-last-sample=false";
    // Videos are shown small, so more pixels would only cost time.
    const QString shrink =
        "videoscale ! video/x-raw,width=[2,480],height=[2,480],pixel-aspect-ratio=1/1 ! videoconvert";

    const bool hasCodec = video.form == Video::Form::Pictures;
    if (video.direction == Video::Direction::ReceiveOnly) {
        const QString decode = "vp8dec threads=1 ! " + shrink + " ! video/x-raw,format=" + k_PixelFormat + " ! ";
        return peer + depay + (hasCodec ? decode : "") + sink;
    }
    // At most two pictures wait, and the oldest is dropped for a new one. A key frame comes at
    // least every 45 frames, which is 3 seconds at the 15 a second that send declares. The scaler
    // keeps the shape: 960 by 540 becomes 480 by 270.
    const QString encode = "max-bytes=0 max-buffers=2 ! " + shrink +
                           " ! video/x-raw,format=I420 ! vp8enc deadline=1 cpu-used=8 threads=1 lag-in-frames=0"
                           " end-usage=cbr target-bitrate=400000 keyframe-max-dist=45 error-resilient=default";
    return peer + source + (hasCodec ? encode : "max-bytes=2000000 caps=video/x-vp8") + pay;
}

// With fatal errors set, a missing element gives null and an error, not a partial pipeline. The
// parser returns a floating reference; sinking it gives the reference that Stop later drops.
GstElement* launch(const QString& description)
{
    g_autoptr(GError) error = nullptr;
    GstElement* pipeline = nullptr;
    if (gst_init_check(nullptr, nullptr, &error))
        pipeline = gst_parse_launch_full(qPrintable(description), nullptr, GST_PARSE_FLAG_FATAL_ERRORS, &error);
    if (!pipeline)
        throw std::runtime_error(error->message);
    return GST_ELEMENT(gst_object_ref_sink(pipeline));
}

GstCaps* vp8Over(int payloadType)
{
    return gst_caps_new_simple("application/x-rtp", "media", G_TYPE_STRING, "video", "encoding-name", G_TYPE_STRING,
                               "VP8", "clock-rate", G_TYPE_INT, 90000, "payload", G_TYPE_INT, payloadType,
                               "rtcp-fb-nack-pli", G_TYPE_BOOLEAN, TRUE, "rtcp-fb-ccm-fir", G_TYPE_BOOLEAN, TRUE,
                               nullptr);
}

QImage pictureOf(GstSample* sample)
{
    GstVideoInfo info;
    GstVideoFrame frame;
    if (!gst_video_info_from_caps(&info, gst_sample_get_caps(sample)) ||
        !gst_video_frame_map(&frame, &info, gst_sample_get_buffer(sample), GST_MAP_READ))
        return {};
    // The fourth byte of a pixel is undefined here, but Qt wants it opaque.
    QImage picture = QImage(static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)), info.width, info.height,
                            GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0), QImage::Format_ARGB32)
                         .convertToFormat(QImage::Format_RGB32);
    // Unmapped only now, since the wrapper image read the mapped memory directly. The conversion
    // between two different formats made a copy that owns its pixels.
    gst_video_frame_unmap(&frame);
    return picture;
}

EncodedFrame frameOf(GstSample* sample)
{
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    QByteArray bytes(qsizetype(gst_buffer_get_size(buffer)), Qt::Uninitialized);
    gst_buffer_extract(buffer, 0, bytes.data(), bytes.size());
    return {bytes, !GST_BUFFER_FLAG_IS_SET(buffer, GST_BUFFER_FLAG_DELTA_UNIT)};
}

Track trackOf(GstPad* pad)
{
    g_autoptr(GstWebRTCRTPTransceiver) transceiver = nullptr;
    g_object_get(pad, "transceiver", &transceiver, nullptr);
    GstWebRTCKind kind = GST_WEBRTC_KIND_UNKNOWN;
    g_autofree char* mid = nullptr;
    g_object_get(transceiver, "kind", &kind, "mid", &mid, nullptr);
    return {kind == GST_WEBRTC_KIND_AUDIO ? Track::Kind::Audio : Track::Kind::Video, mid};
}

/// A pad that leads nowhere would stop the whole connection.
void discardFrom(GstPad* pad)
{
    const auto drop = [](GstPad*, GstPadProbeInfo*, void*) { return GST_PAD_PROBE_DROP; };
    gst_pad_add_probe(pad, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST), drop, nullptr,
                      nullptr);
}

} // namespace

Pipeline::Pipeline(const Video& video, std::shared_ptr<Mailbox> mailbox)
    : m_mailbox(std::move(mailbox)), m_pipeline(launch(describe(video))), m_peer(element("peer")), m_end(element("end"))
{
    // Counts webrtcbins and not Pipelines: the number drops when the element itself is disposed
    // of, even if something holds it longer than the Pipeline. It also holds when the constructor
    // throws, as m_pipeline is destroyed then too.
    ++livingPeers;
    g_object_weak_ref(
        G_OBJECT(m_peer), [](void*, GObject*) { --livingPeers; }, nullptr);

    reportFailures();
    video.direction == Video::Direction::SendOnly ? setUpSending(video) : setUpReceiving(video);
    if (gst_element_set_state(m_pipeline.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        throw std::runtime_error("The media pipeline does not start");
}

void Pipeline::Stop::operator()(GstElement* pipeline) const
{
    // An element must be in the NULL state before its last reference goes; this also stops the
    // streaming threads.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
}

int Pipeline::count()
{
    return livingPeers;
}

GstElement* Pipeline::element(const char* name) const
{
    // The lookup adds a reference that is dropped on return. The pointer stays good because the
    // bin holds its own.
    g_autoptr(GstElement) found = gst_bin_get_by_name(GST_BIN(m_pipeline.get()), name);
    return found;
}

void Pipeline::reportFailures()
{
    using OnMessage = CCallback<GstBusSyncReply, GstBus*, GstMessage*>;
    // Runs on the thread that posts the message, so no GLib main loop is needed. A handler that
    // returns GST_BUS_DROP has to release the message itself.
    const auto onMessage = [mailbox = m_mailbox](GstBus*, GstMessage* message) {
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            g_autoptr(GError) error = nullptr;
            gst_message_parse_error(message, &error, nullptr);
            mailbox->post(&Handlers::failure, QString(error->message));
        }
        gst_message_unref(message);
        return GST_BUS_DROP;
    };
    g_autoptr(GstBus) bus = gst_element_get_bus(m_pipeline.get());
    gst_bus_set_sync_handler(bus, OnMessage::call, OnMessage::keep(onMessage), OnMessage::release);
}

void Pipeline::setUpSending(const Video& video)
{
    // Chosen here, so that the description can name the stream before its first packet.
    const guint ssrc = QRandomGenerator::global()->bounded(1, std::numeric_limits<int>::max());
    g_autoptr(GstCaps) caps = vp8Over(video.payloadType);
    // The same ssrc and payload type go into the caps, which shape the description, and into the
    // payloader, which stamps the packets; they must agree.
    gst_caps_set_simple(caps, "ssrc", G_TYPE_UINT, ssrc, nullptr);
    GstElement* payloader = element("payloader");
    g_object_set(payloader, "pt", video.payloadType, "ssrc", ssrc, nullptr);

    g_autoptr(GstPad) entry = gst_element_request_pad_simple(m_peer, "sink_%u");
    if (!entry || !gst_element_link_pads_filtered(payloader, "src", m_peer, GST_PAD_NAME(entry), caps))
        throw std::runtime_error("GStreamer lacks a plugin that WebRTC needs");
    g_autoptr(GstWebRTCRTPTransceiver) transceiver = nullptr;
    g_object_get(entry, "transceiver", &transceiver, nullptr);
    g_object_set(transceiver, "direction", GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_SENDONLY, "codec-preferences", caps,
                 nullptr);

    // A request for a key frame travels upstream from webrtcbin. In the encoded form no encoder
    // stands in its way, so it reaches the source and the program has to supply the frame.
    const auto onEvent = [mailbox = m_mailbox](GstPad*, GstPadProbeInfo* info) {
        if (gst_video_event_is_force_key_unit(gst_pad_probe_info_get_event(info)))
            mailbox->post(&Handlers::keyFrameRequest);
        return GST_PAD_PROBE_OK;
    };
    g_autoptr(GstPad) source = gst_element_get_static_pad(m_end, "src");
    gst_pad_add_probe(source, GST_PAD_PROBE_TYPE_EVENT_UPSTREAM, Probe::call, Probe::keep(onEvent), Probe::release);
}

void Pipeline::setUpReceiving(const Video& video)
{
    g_autoptr(GstCaps) caps = vp8Over(video.payloadType);
    g_autoptr(GstWebRTCRTPTransceiver) transceiver = nullptr;
    g_signal_emit_by_name(m_peer, "add-transceiver", GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_RECVONLY, caps, &transceiver);

    // The receiving elements exist from the start: adding them on a streaming thread would race with closing.
    using OnPad = CCallback<void, GstElement*, GstPad*>;
    // The depayloader takes one pad. A second video pad fails to link and is discarded like an
    // audio pad, yet its track is still reported.
    const auto onPad = [mailbox = m_mailbox, depayloader = element("depayloader")](GstElement*, GstPad* pad) {
        const Track track = trackOf(pad);
        g_autoptr(GstPad) entry = gst_element_get_static_pad(depayloader, "sink");
        if (track.kind != Track::Kind::Video || gst_pad_link(pad, entry) != GST_PAD_LINK_OK)
            discardFrom(pad);
        mailbox->post(&Handlers::track, track);
    };
    g_signal_connect_data(m_peer, "pad-added", G_CALLBACK(OnPad::call), OnPad::keep(onPad), OnPad::release, {});

    using OnSample = CCallback<GstFlowReturn, GstAppSink*>;
    // Pictures may replace each other, as only the latest counts. Encoded frames are all queued,
    // because a delta frame builds on those before it.
    const auto onSample = [mailbox = m_mailbox, form = video.form](GstAppSink* sink) {
        g_autoptr(GstSample) sample = gst_app_sink_pull_sample(sink);
        if (sample && form == Video::Form::Pictures)
            mailbox->postPicture(pictureOf(sample));
        else if (sample)
            mailbox->post(&Handlers::frame, frameOf(sample));
        return GST_FLOW_OK;
    };
    g_signal_connect_data(m_end, "new-sample", G_CALLBACK(OnSample::call), OnSample::keep(onSample), OnSample::release,
                          {});
}

void Pipeline::send(const QImage& picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    g_autoptr(GstCaps) caps =
        gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, k_PixelFormat, "width", G_TYPE_INT, pixels.width(),
                            "height", G_TYPE_INT, pixels.height(), "framerate", GST_TYPE_FRACTION, 15, 1,
                            "pixel-aspect-ratio", GST_TYPE_FRACTION, 1, 1, nullptr);
    // Rows are packed without the padding that a QImage may have, as the caps imply: 480 by 270
    // gives 1920 bytes a row and 518400 in all.
    const gsize rowBytes = pixels.width() * sizeof(QRgb);
    g_autoptr(GstBuffer) buffer = gst_buffer_new_allocate(nullptr, rowBytes * pixels.height(), nullptr);
    for (int row = 0; row < pixels.height(); ++row)
        gst_buffer_fill(buffer, row * rowBytes, pixels.constScanLine(row), rowBytes);
    g_autoptr(GstSample) sample = gst_sample_new(buffer, caps, nullptr, nullptr);
    // Pushing a sample leaves this reference to be freed here, while the push_buffer of the other
    // send takes the buffer over.
    gst_app_src_push_sample(GST_APP_SRC(m_end), sample);
}

void Pipeline::send(const EncodedFrame& frame)
{
    GstBuffer* buffer = gst_buffer_new_memdup(frame.bytes.constData(), frame.bytes.size());
    if (!frame.isKeyFrame)
        GST_BUFFER_FLAG_SET(buffer, GST_BUFFER_FLAG_DELTA_UNIT);
    gst_app_src_push_buffer(GST_APP_SRC(m_end), buffer);
}

void Pipeline::requestKeyFrame()
{
    // Sent into the sink, the event travels upstream to webrtcbin, which asks the sender.
    gst_element_send_event(m_end, gst_video_event_new_upstream_force_key_unit(GST_CLOCK_TIME_NONE, FALSE, 0));
}

} // namespace webrtc
