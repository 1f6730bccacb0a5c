#pragma once

#include "engine/scene/Behaviour.h"

class Animator;
class Label;
class UIDoubleXpExpiredEvent;
class UIDoubleXpUpdateEvent;
class UIObtainXpEvent;
class XpDoubleBar;

/// The player's name on a bar, and the marks of double experience.
class UserBar : public Behaviour {
    Q_OBJECT

public:
    WIRED(XpDoubleBar*, m_DoubleXpTimeBar);
    WIRED(QQuickItem*, m_DoubleXpStar);
    WIRED(Animator*, m_ArrowGroup);
    WIRED_OPTIONAL(Label*, m_UserNameText);

    void InitUserInfo();
    /// Celebrates the boost, and then shows its time.
    void UpdateDoubleTime(const UIDoubleXpUpdateEvent& event);
    void UpdateDoubleTime();
    void HideDoubleXp(bool isShown);
    void OnDoubleXpExpired(const UIDoubleXpExpiredEvent& event);
    void PlayDoubleXpAnim(const UIObtainXpEvent& event);

private:
    void onCreate() override;
    void onStart() override;

    bool isDoubleXp = false;
};

/// Counts the double-experience boost down, and announces its end.
class XpDoubleBar : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_TimeText);

    void UpdateDoubleTime(qint64 seconds);

private:
    void onFrame() override;

    float duration = 0;
    float m_Interval = 0;
};
