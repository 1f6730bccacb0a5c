// What the Blackout power-ups play on the room view. Each effect lasts as long as the view, and is used again.
#pragma once

#include "engine/Engine.h"

class Animator;
class Label;
class ObjectPool;
class VOSource;

class PowerupEffectBase : public Behaviour {
    Q_OBJECT
public:
    WIRED(Animator*, m_Animator);

    virtual void PlayBegin();
    virtual void ReSet() {}
    void PlayApply();
};

/// The extra seconds fly to the clock.
class PowerupAddTime : public PowerupEffectBase {
    Q_OBJECT
public:
    /// Its parent is moved to the end point.
    WIRED(Label*, m_AddTimeText);
    WIRED(QQuickItem*, m_EffectObj);
    WIRED(QQuickItem*, m_StartPot);
    WIRED(QQuickItem*, m_EndPot);

    void SetAddTime(int seconds) { m_AddTime = seconds; }
    void PlayBegin() override;

private:
    int m_AddTime = 0;
};

/// A hint on every cell that may be marked by hand, and a flash on the one that is chosen.
class PowerupAppointNumber : public PowerupEffectBase {
    Q_OBJECT
public:
    WIRED(QQuickItem*, m_BeaginEffect);
    /// Of "TipsClick".
    WIRED(ObjectPool*, m_Pool);
    WIRED(QQuickItem*, m_IngEffectParent);

    void SetIngEffectPos(const List<Vec2>& positions, const List<int>& cells);
    void SetApplyEffectPos(Vec2 position);
    void RemoveIngEffect(int cell);
    void ClearIngEffect();

private:
    Task PlayIngEffect();
    void RemoveIngEffect(Ref<Animator>& hint);

    List<int> tileIndex;
    /// One for each of `tileIndex`; null once it is back in the pool.
    List<Ref<Animator>> tipsObjGroup;
    TaskHandle ingEffectTask;
};

/// The doubled points on the daubed cell.
class PowerupHitDouble : public PowerupEffectBase {
    Q_OBJECT
public:
    WIRED(Label*, m_PointText);
    WIRED(QQuickItem*, m_PointEffect);

    /// The template decides where the running effect is.
    void SetEffectPos(Vec2) {}
    void PlayBegin() override;
    void SetApplePos(Vec2 position);
    void SetApplePoint(int points);
    /// The next apply is the last.
    void SetOver() { m_IsOver = true; }
    void ReSet() override;

    // For the animations.
    Q_INVOKABLE void PlayIng();
    Q_INVOKABLE void OnApplied();
    void PlayOver();
    void OnOver();

private:
    bool m_IsOver = false;
};

class PowerupRandomNumber : public PowerupEffectBase {
    Q_OBJECT
public:
    WIRED(VOSource*, m_Vo);

    void SetAudio(const AudioClip& active, const AudioClip& trigger);
    void PlayBegin() override;
    /// For the animation, when the marks land.
    Q_INVOKABLE void OnMovedComplete();

private:
    AudioClip m_ActiveAudio;
    AudioClip m_triggerSound;
};

/// The effects of the two kinds of hint. The cells show the hints themselves, so these add nothing to their base.
class PowerupCommonTips : public PowerupEffectBase {
    Q_OBJECT
};

class PowerupFastTips : public PowerupEffectBase {
    Q_OBJECT
};
