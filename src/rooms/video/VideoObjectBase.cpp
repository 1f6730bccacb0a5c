/*
 * Switches one player's video on and off and negotiates its peer connection. Switching on builds
 * the connection in InitRTCPeer, whose handlers log ICE and track events and pass them to the
 * observers. The negotiation is a chain of tasks: create an offer, set it as the local
 * description, post it, and apply the answer; a step that fails is logged and ends the chain.
 * InitRTCPeer must come before the negotiation, which needs m_Pc.
 */
#include "rooms/video/VideoObjectBase.h"

#include "core/util/Utils.h"
#include "engine/base/Log.h"
#include "engine/web/WebRequest.h"
#include "engine/widgets/Image.h"

REGISTER_QML_TYPE(VideoObjectBase)

/// A step of the negotiation, for a task to wait for.
class VideoObjectBase::Operation {
public:
    webrtc::PeerConnection::Done done() const
    {
        // The callback shares ownership of the outcome, so a result that comes after the waiting
        // task was stopped still has somewhere to be written.
        return [kept = m_outcome](const webrtc::Outcome& outcome) { *kept = outcome; };
    }
    Wait finished() const
    {
        return Wait::until([kept = m_outcome] { return kept->has_value(); });
    }
    // Valid only once finished() has come through: value() throws on an empty optional.
    const webrtc::Outcome& outcome() const { return m_outcome->value(); }

private:
    std::shared_ptr<std::optional<webrtc::Outcome>> m_outcome = std::make_shared<std::optional<webrtc::Outcome>>();
};

QString VideoObjectBase::m_Url() const
{
    const auto encoded = [](const QString& name) { return QString::fromLatin1(QUrl::toPercentEncoding(name)); };
    // With m_PlayApi, room 7 and user 42 the path becomes
    // /rtc/v1/whip-play/?app=roomid7&stream=playerid42. The ids are percent-encoded so that an &
    // or = in one does not split the query.
    return "http://" + m_Domain + ':' + m_Port +
           Utils::Format(m_Api(), encoded("roomid" + m_RoomID), encoded("playerid" + m_UserId));
}

bool VideoObjectBase::CSwitchVideoStream()
{
    Log::message("#WebRTC#  CSwitchVideoStream");
    switchTo(!m_VideoIsPlaying);
    return m_VideoIsPlaying;
}

bool VideoObjectBase::SSwitchVideoStream(bool open)
{
    Log::message(
        Utils::Format("#WebRTC# UserID : {0}  m_VideoIsPlaying : {1}  isOpen : {2}", m_UserId, m_VideoIsPlaying, open));
    // A repeated report of the same state must not rebuild a running connection.
    if (m_VideoIsPlaying != open)
        switchTo(open);
    return m_VideoIsPlaying;
}

void VideoObjectBase::switchTo(bool open)
{
    open ? InitRTCPeer() : Dispose();
}

template <class Argument>
std::function<void(Argument)> VideoObjectBase::handler(void (VideoObjectBase::*method)(Argument))
{
    // The member pointer still dispatches virtually, so a subclass's override of a handler gets
    // the call.
    return [this, method](Argument argument) { shielded([&] { (this->*method)(argument); }); };
}

void VideoObjectBase::InitRTCPeer()
{
    // What still waits belongs to the last connection.
    stopAllTasks();
    // The object lies hidden between rounds, and while its user's camera is off.
    setActive(true);
    ResetVideoImage();
    m_VideoIsPlaying = true;
    // Assigning destroys an earlier connection, but only after the new one is built. Nothing here
    // starts the negotiation; that takes a call to PeerNegotiationNeeded.
    m_Pc = std::make_unique<webrtc::PeerConnection>(webrtc::Handlers{
        .iceCandidate = handler(&VideoObjectBase::handleIceCandidate),
        .iceConnectionChange = handler(&VideoObjectBase::handleIceConnectionChange),
        .track = handler(&VideoObjectBase::handleTrack),
        .picture = handler(&VideoObjectBase::handlePicture),
        .failure = [this](const QString& why) { log("WebRTC: The video stopped: " + why); },
    });
}

void VideoObjectBase::ResetVideoImage()
{
    const Transform transform(m_VideoImage);
    m_VideoImage->setSprite(m_DefaultTexture);
    m_VideoImage->setSize(m_VideoMaskObj->size());
    transform.setLocalPosition({});
    transform.setRotation(0);
    transform.setScale(1);
    Scene::setActive(m_VideoImage, true);
}

void VideoObjectBase::Dispose()
{
    // Tasks go first, because a negotiation step that resumed after the reset would find m_Pc
    // null.
    stopAllTasks();
    m_Pc.reset();
    if (m_VideoImage)
        Scene::setActive(m_VideoImage, false);
    m_VideoIsPlaying = false;
    log("WebRTC: Dispose ok");
}

void VideoObjectBase::onDestroy()
{
    Dispose();
}

// The offer goes out before any candidate is known: the server learns this side's address from its checks.
Task VideoObjectBase::PeerNegotiationNeeded()
{
    const Operation creating;
    m_Pc->createOffer(creating.done());
    co_await creating.finished();
    if (succeeded("CreateOffer", creating))
        co_await OnCreateOfferSuccess(creating.outcome().description);
}

// Takes the offer by value, since the coroutine still needs it after the wait, when a caller's
// reference might be gone.
Task VideoObjectBase::OnCreateOfferSuccess(webrtc::SessionDescription offer)
{
    const Operation setting;
    m_Pc->setLocalDescription(offer, setting.done());
    co_await setting.finished();
    if (succeeded("SetLocalDescription", setting))
        co_await ExchangeSdp(m_Url(), offer.sdp);
}

// The descriptions hold the ICE password, so they are never logged.
Task VideoObjectBase::ExchangeSdp(QString url, QString offer)
{
    log("WebRTC: Exchange SDP, url=" + url);
    const WebRequest request = WebRequest::post(url, "application/sdp", offer.toUtf8());
    co_await request.finished();
    // Dividing by 100 accepts the whole 2xx range: 201 gives 2 and passes, 404 gives 4 and fails.
    // The status counts only when the request itself succeeded.
    if (!request.succeeded() || request.status() / 100 != 2) {
        const QString why = request.succeeded() ? "HTTP " + QString::number(request.status()) : request.error();
        log("WebRTC: Exchange SDP failed, url=" + url + ", err is " + why);
        co_return;
    }
    // Runs as a task of its own, so this one ends without waiting for the answer to be applied.
    startTask(OnGotAnswerSuccess(QString::fromUtf8(request.body())));
}

Task VideoObjectBase::OnGotAnswerSuccess(QString answer)
{
    const Operation setting;
    m_Pc->setRemoteDescription({webrtc::SessionDescription::Type::Answer, answer}, setting.done());
    co_await setting.finished();
    if (!succeeded("SetRemoteDescription", setting)) {
        Log::error(logPrefix() + Utils::Format("WebRTC: Answer ErrorType = {0} , ErrorMessage = {1} ",
                                               setting.outcome().errorType, setting.outcome().errorMessage));
    }
}

// Reads the outcome, so the operation must have finished first. The step is logged whether it
// worked or not.
bool VideoObjectBase::succeeded(const QString& step, const Operation& operation) const
{
    const webrtc::Outcome& outcome = operation.outcome();
    log(Utils::Format("WebRTC: {0} done=True, error={1} {2}", step, outcome.isError(), outcome.errorMessage));
    return !outcome.isError();
}

// The observer is called only from here, so an override that does not call this version silences
// it.
void VideoObjectBase::handleIceCandidate(const webrtc::IceCandidate& candidate)
{
    const Dict fields{{"candidate", candidate.candidate}, {"sdpMLineIndex", candidate.sdpMLineIndex}};
    log("WebRTC: OnIceCandidate " + Value(fields).toJson());
    if (m_OnIceCandidate)
        m_OnIceCandidate(candidate);
}

void VideoObjectBase::handleIceConnectionChange(webrtc::IceConnectionState state)
{
    log("WebRTC: OnIceConnectionChange " + nameOf(state));
    if (m_OnIceConnectionChange)
        m_OnIceConnectionChange(state);
}

void VideoObjectBase::handleTrack(const webrtc::Track& track)
{
    log(Utils::Format("WebRTC: OnTrack {0} id={1}", track.kind == webrtc::Track::Kind::Video ? "Video" : "Audio",
                      track.id));
    if (m_OnTrack)
        m_OnTrack(track);
}

// This setter and the two below replace the observer set before; an empty function turns it off,
// since the handlers test it before calling.
VideoObjectBase& VideoObjectBase::OnIceCandidate(std::function<void(const webrtc::IceCandidate&)> observer)
{
    m_OnIceCandidate = std::move(observer);
    return *this;
}

VideoObjectBase& VideoObjectBase::OnIceConnectionChange(std::function<void(webrtc::IceConnectionState)> observer)
{
    m_OnIceConnectionChange = std::move(observer);
    return *this;
}

VideoObjectBase& VideoObjectBase::OnTrack(std::function<void(const webrtc::Track&)> observer)
{
    m_OnTrack = std::move(observer);
    return *this;
}

QString VideoObjectBase::logPrefix() const
{
    return "#WebRTC# UserID " + m_UserId + ' ';
}

void VideoObjectBase::log(const QString& text) const
{
    Log::message(logPrefix() + text);
}

#include "moc_VideoObjectBase.cpp"
