/*
 * Forwards the steps of a connection to a peer object that a separately loaded library makes.
 * addVideo loads the library on first use and opens the peer, so it comes before the negotiation.
 * Without a peer the negotiation steps post an error, sends do nothing and queries give empty or
 * false answers. Results come back through the mailbox, which the destructor closes first.
 */
#include "webrtc/PeerConnection.h"

#include "webrtc/Mailbox.h"
#include "webrtc/Peer.h"

#include <QCoreApplication>
#include <QLibrary>

#include <array>
#include <atomic>
#include <mutex>

namespace webrtc {
namespace {

std::atomic<const MediaEntry*> loadedMedia = nullptr;

/// The media library beside the program, loaded once and kept. Null where it does not load, and why.
const MediaEntry* loadMedia(QString& whyNot)
{
    // The mutex lets connections on several threads ask at once: one loads, the others wait for
    // its result. A failure is kept as well, so later calls repeat its text without trying the
    // library again.
    static std::mutex mutex;
    static QString failure;
    const std::scoped_lock lock(mutex);
    if (const MediaEntry* entry = loadedMedia)
        return entry;
    if (!failure.isEmpty()) {
        whyNot = failure;
        return nullptr;
    }
    // Destroying a QLibrary does not unload it, so the entry stays valid after this object goes.
    QLibrary library(QCoreApplication::applicationDirPath() + "/" + k_MediaLibrary);
    const auto entryPoint = reinterpret_cast<MediaEntryPoint>(library.resolve(k_MediaEntryPoint));
    if (!entryPoint) {
        whyNot = failure = "The video library does not load: " + library.errorString();
        return nullptr;
    }
    loadedMedia = entryPoint();
    return loadedMedia;
}

} // namespace

QString nameOf(IceConnectionState state)
{
    // In the order of the enumeration, which is the index: Failed is 4 and gives "Failed". at()
    // throws for a value beyond Closed, which is 6.
    static constexpr std::array k_Names{"New",    "Checking",     "Connected", "Completed",
                                        "Failed", "Disconnected", "Closed"};
    return k_Names.at(size_t(state));
}

PeerConnection::PeerConnection(Handlers handlers, Reach reach)
    : m_reach(reach), m_mailbox(std::make_shared<Mailbox>(std::move(handlers)))
{
}

PeerConnection::~PeerConnection()
{
    // Closed before the members go: destroying the peer may still cause reports, and the mailbox
    // now drops them.
    m_mailbox->close();
}

void PeerConnection::addVideo(const Video& video)
{
    const MediaEntry* media = loadMedia(m_whyNoPipeline);
    if (!media)
        return;
    try {
        m_peer = media->open(video, m_mailbox, m_reach);
    } catch (const std::runtime_error& error) {
        m_whyNoPipeline = error.what();
    }
}

void PeerConnection::createOffer(Done done)
{
    if (!m_peer)
        return fail("InvalidState", m_whyNoPipeline, std::move(done));
    m_peer->create(SessionDescription::Type::Offer, std::move(done));
}

void PeerConnection::createAnswer(Done done)
{
    if (!m_peer)
        return fail("InvalidState", m_whyNoPipeline, std::move(done));
    m_peer->create(SessionDescription::Type::Answer, std::move(done));
}

void PeerConnection::setLocalDescription(const SessionDescription& description, Done done)
{
    if (!m_peer)
        return fail("InvalidState", m_whyNoPipeline, std::move(done));
    m_peer->apply(true, description, std::move(done));
}

void PeerConnection::setRemoteDescription(const SessionDescription& description, Done done)
{
    if (!m_peer)
        return fail("InvalidState", m_whyNoPipeline, std::move(done));
    m_peer->apply(false, description, std::move(done));
}

void PeerConnection::fail(const QString& errorType, const QString& errorMessage, Done done)
{
    // Posted, not called, so that done never runs inside the call that failed.
    m_mailbox->post(std::bind_front(std::move(done), Outcome{errorType, errorMessage}));
}

QString PeerConnection::localDescription() const
{
    return m_peer ? m_peer->localDescription() : QString();
}

bool PeerConnection::isConnected() const
{
    return m_peer && m_peer->isConnected();
}

void PeerConnection::send(const QImage& picture)
{
    if (isConnected() && !picture.isNull())
        m_peer->send(picture);
}

void PeerConnection::send(const EncodedFrame& frame)
{
    if (isConnected() && !frame.bytes.isEmpty())
        m_peer->send(frame);
}

void PeerConnection::requestKeyFrame()
{
    if (isConnected())
        m_peer->requestKeyFrame();
}

int PeerConnection::pipelineCount()
{
    const MediaEntry* media = loadedMedia;
    return media ? media->pipelineCount() : 0;
}

} // namespace webrtc
