// The loyalty levels' two pieces of show: the badge that a bonus grows by, and the rise to a new level.
#pragma once

#include "engine/scene/Behaviour.h"

class Group;
class Image;

/// The player's loyalty badge coming out of its blur with a shine, lights turning behind it and arrows rising, shown
/// while a bonus grows by the loyalty share. It removes itself after `DestroyTime`.
class LoyaltyExtraCoinsEffect : public Behaviour {
    Q_OBJECT

public:
    WIRED(Image*, m_Icon);
    WIRED(QQuickItem*, m_Lights);
    WIRED(Group*, m_IconBlur);
    WIRED(Group*, m_Shine);
    /// Each with a group.
    WIRED(List<Group*>, m_Arrows);
    WIRED(float, m_ArrowMoveDistance) = 150;
    /// 0 or less keeps it.
    WIRED(float, DestroyTime) = 10;

private:
    void onCreate() override;
    void onStart() override;
    void reveal();
};

/// The loyalty level-up popup's show: the old badge shines and fades, the new one comes with a burst of stars, three
/// lights blink in turn, and `AnimationComplete` tells the popup once.
class LoyaltyLevelUpEffect : public Behaviour {
    Q_OBJECT

public:
    WIRED(Image*, m_IconBefore);
    WIRED(Image*, m_IconAfter);
    WIRED(Image*, m_Shine);
    WIRED(Group*, m_Beam);
    /// A group on a star to copy.
    WIRED(Template, m_Star);
    WIRED_AS(List<QQuickItem*>, Lights, lights);
    WIRED(float, delay) = 0.1f;

    int LevelBefore = 0;
    int LevelAfter = 0;
    Callbacks<> AnimationComplete;

    Q_INVOKABLE void StartAnimation();
    bool IsBlinking() const { return flag; }

private:
    void onStart() override;
    void onFrame() override;
    void burstStars();

    bool flag = false;
    int index = 0;
    float timer = 0;
};
