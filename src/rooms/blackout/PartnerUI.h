#pragma once

#include "engine/Engine.h"

class BlackoutPowerup;
class Button;
class Label;
class OnUserCameraIsOpenUpdate;
class PlayerVideoObject;
class PublisherVideoObject;
class SocialUserPictureQueue;
class UIUserImage;
class VideoObjectBase;
struct UserInfoVo;

/// The panel of one player of the matched group: portrait or video, name, score, clock and latest power-ups.
class PartnerUI : public Behaviour {
    Q_OBJECT
    Q_PROPERTY(bool taken READ isTaken NOTIFY userChanged)
    Q_PROPERTY(bool own READ isSelf NOTIFY userChanged)

public:
    /// Holds the name and the score.
    WIRED(QQuickItem*, m_PlayerInfoObj);
    WIRED(Label*, m_UserName);
    WIRED(Label*, m_Score);
    WIRED(Label*, m_Countdown);
    /// The countdown's parent.
    WIRED(QQuickItem*, m_TimeObj);
    WIRED(UIUserImage*, m_UserImage);
    WIRED(PublisherVideoObject*, m_PublisherObj);
    WIRED(PlayerVideoObject*, m_PlayerObj);
    WIRED(Button*, m_VideoSwitchBtn);
    WIRED(QQuickItem*, m_PowerUpPanel);
    WIRED(int, m_MaxPowerUpCount) = 1;

    /// Shows the panel, with this user on it.
    void Init(const UserInfoVo& user, SocialUserPictureQueue& pictures);
    /// Leaves the seat empty.
    void SetWaitStatus();
    void SetUserId(const QString& userID);
    void SetIsRobot();
    void SetHeadIcon(const Sprite& picture);
    Sprite GetHeadIcon() const;

    void SSetCameraIsOpen(bool isOpen);
    void SSetVideoRotationAngle(int angle);
    /// Publishes the player's own camera in this room, or plays the partner's, now or whenever it is switched on.
    void InitCameraVideo(int roomId);
    /// Ends the video until the next room.
    void DisableCamera();

    /// The player's own score and clock are shown elsewhere.
    void SetPlayingStatus();
    /// Takes "points" and, if it is there, "time_left".
    void UpdateInfo(const Dict& reply);
    /// Takes over the icon of a power-up that the partner was granted.
    void AddAction(QQuickItem* icon);
    void ShowCountDown();
    /// Leaves an empty seat for the next round.
    void Clean();

    void SetTime(float seconds);
    void StartRefreshTime() { scheduleRefresh(0); }
    /// Holds the clock for as long as the power-up does, if it does. It may be null.
    void PauseTimer(const BlackoutPowerup* powerup);

    bool isTaken() const { return !m_UserID.isEmpty(); }
    bool isSelf() const { return m_IsSelf; }
    bool shows(const QString& userID) const { return isTaken() && m_UserID == userID; }
    QString userName() const;

signals:
    void userChanged();
    // For the template.
    void scored();
    void calledBingo();

private:
    void onCreate() override;
    VideoObjectBase& m_VideoObj() const;
    void OnUserCameraUpdate(const OnUserCameraIsOpenUpdate& update);
    void OnClickSwitchVideo();
    void offerVideoSwitch(bool offered);
    void showDetails(bool shown);
    void removeActions();
    void scheduleRefresh(double delay);
    void RefreshTime();

    QString m_UserID;
    bool m_IsSelf = false;
    /// Empty while the panel has no video to show.
    QString m_RoomID;
    Ref<VideoObjectBase> videoObj;
    bool m_CameraIsOpen = false;
    int m_VideoRotationAngle = 0;
    float m_LeftTime = 0;
    Timer m_Refresh;
    List<Ref<QQuickItem>> m_actions;
};
