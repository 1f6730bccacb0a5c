/*
 * Drives GStreamer's webrtcbin for one connection and turns its answers into calls on the mailbox.
 * The constructor builds the pipeline, then sets up ICE and its signals, before a caller can set a
 * local description and so start the gathering. A negotiation step emits a signal with a promise,
 * unless its text is refused first; the reply becomes an Outcome on the framework's thread and is
 * then posted. The callbacks hold the mailbox rather than the peer, so they stay valid while the
 * peer is destroyed.
 */
#include "webrtc/Mailbox.h"
#include "webrtc/Peer.h"
#include "webrtc/media/Pipeline.h"

#include <QNetworkInterface>

#define GST_USE_UNSTABLE_API
#include <gst/sdp/sdp.h>
#include <gst/webrtc/webrtc.h>

namespace webrtc {
namespace {

using Type = SessionDescription::Type;

// g_object_get writes an enumeration property as an int, so it is read into one and cast.
template <class Enumeration> Enumeration stateOf(GstElement* peer, const char* property)
{
    int state = 0;
    g_object_get(peer, property, &state, nullptr);
    return Enumeration(state);
}

// The function object lives on the heap as the handler's user data, and GLib calls release when
// the handler is disconnected or the element goes. The new state is not passed along: the handlers
// read it afresh.
void watch(GstElement* peer, const QByteArray& property, std::function<void(GstElement*, GParamSpec*)> onChange)
{
    using OnChange = CCallback<void, GstElement*, GParamSpec*>;
    g_signal_connect_data(peer, ("notify::" + property).constData(), G_CALLBACK(OnChange::call),
                          OnChange::keep(std::move(onChange)), OnChange::release, {});
}

/// Left to itself the agent skips loopback, which may be all that a machine has.
QList<QHostAddress> localAddresses(Reach reach)
{
    QList<QHostAddress> addresses{QHostAddress(QHostAddress::LocalHost)};
    if (reach == Reach::AllNetworks) {
        // isGlobal leaves out loopback, which is already in the list, and link-local addresses,
        // but keeps those of private networks.
        std::ranges::copy_if(QNetworkInterface::allAddresses(), std::back_inserter(addresses), &QHostAddress::isGlobal);
    }
    return addresses;
}

void configureIce(GstElement* peer, Reach reach)
{
    g_autoptr(GObject) ice = nullptr;
    g_object_get(peer, "ice-agent", &ice, nullptr);
    g_object_set(ice, "ice-tcp", FALSE, nullptr);
    for (const QHostAddress& address : localAddresses(reach)) {
        gboolean wasAdded = FALSE;
        g_signal_emit_by_name(ice, "add-local-ip-address", qPrintable(address.toString()), &wasAdded);
    }

    // No router is asked to open a port. Keep-alives must be answered, so that a peer that left without a word is
    // noticed, in about a minute.
    g_autoptr(GObject) agent = nullptr;
    g_object_get(ice, "agent", &agent, nullptr);
    g_object_set(agent, "upnp", FALSE, "keepalive-conncheck", TRUE, nullptr);
}

QString textOf(const GstWebRTCSessionDescription* description)
{
    g_autofree char* text = description ? gst_sdp_message_as_text(description->sdp) : nullptr;
    return text;
}

// Runs once the promise is settled, so the wait returns at once. A missing reply counts as success
// with an empty description, which suits the steps that only set one. An error in the reply fills
// errorType, which is what isError looks at.
Outcome outcomeOf(GstPromise* promise, Type type)
{
    if (gst_promise_wait(promise) != GST_PROMISE_RESULT_REPLIED)
        return {"InvalidState", "The step was abandoned"};
    const GstStructure* reply = gst_promise_get_reply(promise);
    if (!reply)
        return {};

    g_autoptr(GError) error = nullptr;
    if (gst_structure_get(reply, "error", G_TYPE_ERROR, &error, nullptr))
        return {error->code == GST_WEBRTC_ERROR_INVALID_STATE ? "InvalidState" : "OperationError", error->message};
    g_autoptr(GstWebRTCSessionDescription) description = nullptr;
    gst_structure_get(reply, type == Type::Offer ? "offer" : "answer", GST_TYPE_WEBRTC_SESSION_DESCRIPTION,
                      &description, nullptr);
    return {.description = {type, textOf(description)}};
}

GstPromise* promiseTo(const std::shared_ptr<Mailbox>& mailbox, Type type, Peer::Done done)
{
    using OnReply = CCallback<void, GstPromise*>;
    // The reply belongs to the promise, so it is read here, on the thread that settles the
    // promise, and only the finished Outcome crosses to the mailbox's thread.
    const auto onReply = [mailbox, type, done = std::move(done)](GstPromise* promise) {
        mailbox->post(std::bind_front(done, outcomeOf(promise, type)));
    };
    return gst_promise_new_with_change_func(OnReply::call, OnReply::keep(onReply), OnReply::release);
}

/// The parser takes any text, and webrtcbin trusts what it is given to hold these.
bool isUsable(const GstSDPMessage* sdp)
{
    // Every media section needs a format and a mid. A text with session lines alone has no
    // sections, skips the loop and is refused by the last line.
    for (guint i = 0; i < gst_sdp_message_medias_len(sdp); ++i) {
        const GstSDPMedia* media = gst_sdp_message_get_media(sdp, i);
        if (gst_sdp_media_formats_len(media) == 0 || !gst_sdp_media_get_attribute_val(media, "mid"))
            return false;
    }
    return gst_sdp_message_medias_len(sdp) > 0;
}

/// A connection's webrtcbin, from its pipeline.
class GstPeer final : public Peer {
public:
    GstPeer(const Video& video, std::shared_ptr<Mailbox> mailbox, Reach reach)
        : m_mailbox(std::move(mailbox)), m_pipeline(video, m_mailbox)
    {
        configureIce(m_pipeline.peer(), reach);
        watchIce();
    }

    void create(Type type, Done done) override
    {
        // The reference held here is dropped on return; webrtcbin keeps its own until it has
        // replied.
        g_autoptr(GstPromise) promise = promiseTo(m_mailbox, type, std::move(done));
        g_signal_emit_by_name(m_pipeline.peer(), type == Type::Offer ? "create-offer" : "create-answer", nullptr,
                              promise);
    }

    void apply(bool isLocal, const SessionDescription& description, Done done) override
    {
        g_autoptr(GstSDPMessage) sdp = nullptr;
        if (description.sdp.isEmpty() ||
            gst_sdp_message_new_from_text(qUtf8Printable(description.sdp), &sdp) != GST_SDP_OK || !isUsable(sdp)) {
            m_mailbox->post(
                std::bind_front(std::move(done), Outcome{"SyntaxError", "This is not a session description"}));
            return;
        }
        // The new description takes over the parsed message, so sdp is emptied to keep it from
        // being freed twice.
        g_autoptr(GstWebRTCSessionDescription) parsed = gst_webrtc_session_description_new(
            description.type == Type::Offer ? GST_WEBRTC_SDP_TYPE_OFFER : GST_WEBRTC_SDP_TYPE_ANSWER,
            std::exchange(sdp, nullptr));
        g_autoptr(GstPromise) promise = promiseTo(m_mailbox, description.type, std::move(done));
        g_signal_emit_by_name(m_pipeline.peer(), isLocal ? "set-local-description" : "set-remote-description", parsed,
                              promise);
    }

    QString localDescription() const override
    {
        g_autoptr(GstWebRTCSessionDescription) description = nullptr;
        g_object_get(m_pipeline.peer(), "local-description", &description, nullptr);
        return textOf(description);
    }

    bool isConnected() const override
    {
        return stateOf<GstWebRTCPeerConnectionState>(m_pipeline.peer(), "connection-state") ==
               GST_WEBRTC_PEER_CONNECTION_STATE_CONNECTED;
    }

    void send(const QImage& picture) override { m_pipeline.send(picture); }
    void send(const EncodedFrame& frame) override { m_pipeline.send(frame); }
    void requestKeyFrame() override { m_pipeline.requestKeyFrame(); }

private:
    void watchIce()
    {
        using OnCandidate = CCallback<void, GstElement*, guint, char*>;
        const auto onCandidate = [mailbox = m_mailbox](GstElement*, guint line, char* candidate) {
            mailbox->post(&Handlers::iceCandidate, IceCandidate{candidate, int(line)});
        };
        g_signal_connect_data(m_pipeline.peer(), "on-ice-candidate", G_CALLBACK(OnCandidate::call),
                              OnCandidate::keep(onCandidate), OnCandidate::release, {});

        watch(m_pipeline.peer(), "ice-gathering-state", [mailbox = m_mailbox](GstElement* peer, GParamSpec* property) {
            if (stateOf<GstWebRTCICEGatheringState>(peer, property->name) == GST_WEBRTC_ICE_GATHERING_STATE_COMPLETE)
                mailbox->post(&Handlers::gatheringComplete);
        });
        // The state is cast straight from GStreamer's number, so both enumerations must count
        // alike: Completed is 3 and Closed is 6 in each.
        static_assert(int(IceConnectionState::Completed) == GST_WEBRTC_ICE_CONNECTION_STATE_COMPLETED &&
                      int(IceConnectionState::Closed) == GST_WEBRTC_ICE_CONNECTION_STATE_CLOSED);
        watch(m_pipeline.peer(), "ice-connection-state", [mailbox = m_mailbox](GstElement* peer, GParamSpec* property) {
            mailbox->post(&Handlers::iceConnectionChange, stateOf<IceConnectionState>(peer, property->name));
        });
    }

    // Declared before the pipeline, because the constructor moves its parameter in here and then
    // hands this member to the pipeline.
    std::shared_ptr<Mailbox> m_mailbox;
    Pipeline m_pipeline;
};

std::unique_ptr<Peer> openPeer(const Video& video, std::shared_ptr<Mailbox> mailbox, Reach reach)
{
    return std::make_unique<GstPeer>(video, std::move(mailbox), reach);
}

constexpr MediaEntry k_Entry{.open = openPeer, .pipelineCount = Pipeline::count};

} // namespace
} // namespace webrtc

// C linkage keeps the name unmangled, so that it matches the text in k_MediaEntryPoint; the two
// must change together. The entry has static storage, so the pointer lasts as long as the library
// is loaded.
extern "C" Q_DECL_EXPORT const webrtc::MediaEntry* vantry_media_entry()
{
    return &webrtc::k_Entry;
}
