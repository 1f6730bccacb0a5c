#pragma once

#include "engine/scene/Behaviour.h"
#include "webrtc/PeerConnection.h"

class Image;

/// One player's video in a room, and its peer connection to the media server. The connection is set up by posting an
/// offer and applying the answer that comes back. A failure is only logged: the picture then stays as it was.
class VideoObjectBase : public Behaviour {
    Q_OBJECT

public:
    /// The area that the picture covers.
    WIRED(QQuickItem*, m_VideoMaskObj);
    WIRED(Image*, m_VideoImage);
    /// Shown until video arrives; without one, what lies behind shows.
    WIRED(Sprite, m_DefaultTexture);

    void SetDomain(const QString& host) { m_Domain = host; }
    void SetPort(const QString& port) { m_Port = port; }
    void SetRoomID(const QString& id) { m_RoomID = id; }
    void SetUserID(const QString& id) { m_UserId = id; }
    virtual void SetVideoRotationAngle(int angle) { m_VideoRotationAngle = angle; }
    QString m_Url() const;
    /// From the set-up until `Dispose`, whether or not pictures flow.
    bool VideoIsPlaying() const { return m_VideoIsPlaying; }

    virtual void Init() {}
    virtual void Dispose();
    /// The player tapped the switch. Gives the new state.
    virtual bool CSwitchVideoStream();
    /// The server reported the camera's state. Gives the new state.
    virtual bool SSwitchVideoStream(bool open);

    // Observers of the connection.
    VideoObjectBase& OnIceCandidate(std::function<void(const webrtc::IceCandidate&)> observer);
    VideoObjectBase& OnIceConnectionChange(std::function<void(webrtc::IceConnectionState)> observer);
    VideoObjectBase& OnTrack(std::function<void(const webrtc::Track&)> observer);

protected:
    virtual QString m_Api() const { return {}; }
    virtual void InitRTCPeer();
    virtual void handleIceCandidate(const webrtc::IceCandidate& candidate);
    virtual void handleIceConnectionChange(webrtc::IceConnectionState state);
    virtual void handleTrack(const webrtc::Track& track);
    virtual void handlePicture(const QImage& /*picture*/) {}

    /// Offers the connection's video to the media server.
    Task PeerNegotiationNeeded();
    QString logPrefix() const;
    void log(const QString& text) const;

    static constexpr auto m_PublishApi = "/rtc/v1/whip/?app={0}&stream={1}";
    static constexpr auto m_PlayApi = "/rtc/v1/whip-play/?app={0}&stream={1}";

    std::unique_ptr<webrtc::PeerConnection> m_Pc;
    QString m_UserId;
    int m_VideoRotationAngle = 0;

private:
    class Operation;

    void onDestroy() override;
    void ResetVideoImage();
    void switchTo(bool open);
    Task OnCreateOfferSuccess(webrtc::SessionDescription offer);
    Task ExchangeSdp(QString url, QString offer);
    Task OnGotAnswerSuccess(QString answer);
    bool succeeded(const QString& step, const Operation& operation) const;
    template <class Argument> std::function<void(Argument)> handler(void (VideoObjectBase::*method)(Argument));

    QString m_Domain;
    QString m_Port;
    QString m_RoomID;
    bool m_VideoIsPlaying = false;
    std::function<void(const webrtc::IceCandidate&)> m_OnIceCandidate;
    std::function<void(webrtc::IceConnectionState)> m_OnIceConnectionChange;
    std::function<void(const webrtc::Track&)> m_OnTrack;
};
