#pragma once

#include "engine/scene/Behaviour.h"

class PlayerVideoObject;
class PublisherVideoObject;

enum class eWebRTCStatus { Default, Initialized, Disposed };

/// What the rooms' video chat shares: whether the app may use the camera, and where the media server is.
class VideoManager : public Behaviour {
    Q_OBJECT

public:
    using PermissionCallback = std::function<void(bool granted)>;

    static Ref<VideoManager> Instance() { return m_Instance; }

    eWebRTCStatus m_WebRTCStatus = eWebRTCStatus::Default;
    /// The one pending answer; a new check replaces it. Wrap a callback that captures `this` in `guarded`.
    PermissionCallback m_OnHasPermission;

    QString m_SRSAdress() const;
    QString m_SRSPort() const;

    void InitWebRTC();
    void DisposeWebRTC();

    static bool HasCameraPermission();
    /// Asks the player at most twice. One who declines to be asked the second time leaves it unanswered.
    void CheckCameraPermission(PermissionCallback onAnswer);
    void CheckCameraPermissionAndroid();
    /// Asks twice, without a dialog in between.
    Task CheckCameraPermissionIOS();

    PublisherVideoObject* CreatePublisherVideoObject(QQuickItem* object, const QString& roomID,
                                                     const QString& playerID) const;
    PlayerVideoObject* CreatePlayerVideoObject(QQuickItem* object, const QString& roomID,
                                               const QString& playerID) const;

private:
    void onCreate() override;
    /// `isRepeat`: a plain denial may still be followed by another request.
    void RequestUserPermissionCameraAndroid(bool isRepeat);
    void OnPermissionGranted(const QString& message);
    void OnPermissionDenied(const QString& message, bool isRepeat);
    void OnPermissionDeniedAndDontAskAgain(const QString& message);
    Task requestAuthorization();
    void answer(bool granted);
    template <class Object> Object* create(QQuickItem* object, const QString& roomID, const QString& playerID) const;

    static inline Ref<VideoManager> m_Instance;
};
