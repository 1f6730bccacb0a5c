#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"

class Image;
class Label;
class SocialUserLoyaltyLevelUpEvent;

/// The lock on a game that is kept for a loyalty level until a given time, with the time left, or that the player's
/// level has not reached. A tap opens a bubble that says why, or the update question for a game the app lacks.
class LobbyIconLoyaltyLock : public Behaviour {
    Q_OBJECT

public:
    static inline const QSizeF m_InfoTextSize{511, 264};
    static inline const QSizeF m_InfoTextSizeZero{0, 264};

    WIRED(Image*, m_LoyaltyLock);
    WIRED(Label*, m_CountDownText);
    WIRED(QQuickItem*, m_LockObject);
    WIRED(QQuickItem*, m_CountDownGO);
    WIRED(Image*, m_UnlockedIcon);
    /// Holds the level that opens the game.
    WIRED(QQuickItem*, m_LevelLock);
    /// Each holds the bubble's text.
    WIRED(QQuickItem*, m_LeftAnimator);
    WIRED(QQuickItem*, m_RightAnimator);

    /// Answers whether the game is locked. A game that no player level locks passes -1.
    bool SetLock(const QString& viewName, int unlockLevel, int unlockLoyaltyLevel, double endTime);
    void InitLockStatus();
    QString FormatLeftTime(double seconds) const;

    Q_INVOKABLE void onShowRibben();
    Q_INVOKABLE void onLobbyPopupClicked();
    static void OnUpdateClick();

    /// Once the loyalty lock has gone: its reservation has ended, or the player has reached its level.
    Callbacks<> Unlocked;

    bool IsLevelLocked() const { return showLevelLock; }
    bool IsLoyaltyLocked() const { return showLoyaltyLevelLock; }
    double TimeLeft() const { return timeLeft; }

private:
    void onCreate() override;
    void onFrame() override;
    void onPause(bool paused) override;
    void unlock();
    void showRequiredLevel();
    void onLoyaltyLevelUp(const SocialUserLoyaltyLevelUpEvent& event);
    bool isViewMissing() const;
    QQuickItem* bubble() const;

    /// The bubble's, once it has been opened.
    Tween tween;
    QString refID;
    bool showLevelLock = false;
    bool showLoyaltyLevelLock = false;
    double m_EndTime = -1;
    int m_UnlockLoyaltyLevel = 0;
    int m_UnlockLevel = -1;
    double timeLeft = 0;
    QString m_LocalizedHoursText;
    double pauseTime = 0;
};
