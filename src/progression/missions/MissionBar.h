#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"
#include "progression/missions/MissionVO.h"

class Animator;
class Image;
class Label;
class MissionModel;

/// The small bar in a player's bar that fills with the current mission, points at a finished one, tells why missions
/// are locked, and opens the mission popup.
class MissionBar : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_ProgressLabel);
    WIRED(Image*, m_Fill);
    WIRED(QQuickItem*, m_Lock);
    WIRED(Label*, m_LockText);
    WIRED(QQuickItem*, m_TipParent);
    WIRED(QQuickItem*, m_FinishFlag);
    WIRED(Animator*, m_Blink);
    WIRED(QQuickItem*, m_MovingLight);
    WIRED(QQuickItem*, m_Finger);
    WIRED(QQuickItem*, m_BookIcon);
    WIRED(QQuickItem*, m_TournamentIcon);

    /// The preference that counts down the finished missions on which the finger may still show.
    static constexpr auto MISSION_COLLECT_REMINDER = "mission_collect_reminder";

    Q_INVOKABLE void OnClickOpenPopup();
    void UpdateState(qint64 value);
    void UpdateIcon();
    EMissionType series() const { return eMissionType; }

private:
    void onEnable() override;
    void onDestroy() override;
    void showProgress(float amount);
    qint64 currentProgress();

    MissionModel* model = nullptr;
    bool isPlaying = false;
    bool m_Bound = false;
    EMissionType eMissionType{};
    Tween m_FillTween;
    Tween m_TipTween;
};

/// The series that the screen of this mode plays: slots, bingo, or none.
EMissionType missionTypeOfMode();

/// Pops the lock's tip up, holds it for two seconds and folds it away; then `done` runs.
Tween popLockTip(Behaviour* owner, QQuickItem* tip, Action done);
