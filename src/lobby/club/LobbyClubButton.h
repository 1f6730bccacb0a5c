#pragma once

#include "engine/Engine.h"

class Animator;
class Label;

/// The lobby's way into the clubs, with the countdown to the end of the club season. Below the clubs' level it shows
/// that level and its lock; while the player may not enter clubs, or the clubs are out of date, its animator shows that
/// mask, and a tap opens nothing. Unlocking plays the lock away, and the button then rests in its season or idle state.
class LobbyClubButton : public Behaviour {
    Q_OBJECT
    Q_PROPERTY(int status READ status NOTIFY changed)
    Q_PROPERTY(bool locked READ isLocked NOTIFY changed)
    Q_PROPERTY(int unlockLevel READ unlockLevel NOTIFY changed)

public:
    enum class EClubType { OutDate, IsBlock, UnLock, Open, Season };

    WIRED(Animator*, m_ClubAnimator) = nullptr;
    WIRED(QQuickItem*, m_TimingObj) = nullptr;
    WIRED(Label*, m_TimingText) = nullptr;
    WIRED_OPTIONAL(QQuickItem*, m_LockMaskOutDate) = nullptr;
    WIRED_OPTIONAL(QQuickItem*, m_LockMaskIsBlock) = nullptr;
    WIRED(QQuickItem*, m_LevelLock) = nullptr;
    WIRED(Label*, m_LevelText) = nullptr;

    /// False while the player may not enter clubs.
    bool Init();
    void PlayAnimator(EClubType type);
    void SeasonTiming();
    void PlayTimingAnimator();
    void OnUnLock();
    void OnSeasonOuted();
    void SetLockMaskOutDate(bool shown);
    void SetLockMaskIsBlock(bool shown);
    /// Opens the club scene when the clubs are open to the player.
    Q_INVOKABLE void open();

    int status() const { return int(m_ClubStatus); }
    bool isLocked() const
    {
        return m_isBelowLevel || m_ClubStatus == EClubType::IsBlock || m_ClubStatus == EClubType::OutDate;
    }
    int unlockLevel() const { return m_unlockLevel; }

signals:
    void changed();

private:
    void onStart() override;
    void showLevelLock();

    EClubType m_ClubStatus = EClubType::Open;
    // Kept for the properties, which must not throw; read again at each level-up.
    bool m_isBelowLevel = true;
    int m_unlockLevel = 0;
    bool IsSeason = false;
    double leftTime = 0;
    Timer m_countdown;
};
