#pragma once

#include "engine/base/Callbacks.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"

class VOSource;

/// What the flying coins, chips, trophies and stars share: copies of one template follow a curve from a reward to the
/// balance that it feeds, and the effect removes itself when the last has landed.
class FlightEffect : public Behaviour {
    Q_OBJECT

public:
    /// The tag of the object where the flight starts, if any.
    WIRED(QString, m_StartObjectLabel);
    /// Puts every copy on the path's first point before it flies.
    WIRED(bool, m_StartAtStartObject) = false;
    WIRED(bool, m_IgnorePathList) = false;
    /// Points on the way. The copies are made under the first.
    WIRED(List<QQuickItem*>, m_PathList);
    WIRED(Template, m_ObjectTemplate);
    WIRED(int, m_Amount) = 10;
    /// How long one copy flies, and how long after one the next sets off.
    WIRED(float, m_AnimTime) = 1;
    WIRED(float, m_AnimInsertJumpTime) = 0.07f;
    /// For subclasses to play on `m_MusicSource`, which exists from the start on.
    WIRED(AudioClip, m_FlyingCoinsSound);

    Callbacks<> onFirstCoinArrive;

signals:
    /// `onFirstCoinArrive` for templates.
    void firstCoinArrived();

protected:
    /// Runs `prepareFlight` and then `Animate`.
    void onStart() override;
    virtual void OnFirstCoinComplete() {}
    /// Flies the last copy, and removes the effect when that has landed.
    virtual Task SomeTask(Ref<QQuickItem> coin, int index);

    /// Works out `m_Path` and adds the sound player.
    void prepareFlight();
    /// Releases the copies: here, one a frame.
    virtual void Animate();
    virtual List<Vec2> collectPath() const;
    /// Where the flight ends, or null.
    virtual QQuickItem* endObject() const = 0;

    /// A hidden copy with a random tilt, size and opacity, of which the last few dwindle.
    QQuickItem* makeCoin(int index);
    QQuickItem* makeCopy();
    /// Hands the last copy to `SomeTask`, and flies any other.
    void release(QQuickItem* coin, int index);
    /// Shows the copy when its turn comes, moves it along the path, and destroys it there.
    virtual Tween fly(QQuickItem* coin, int index);
    Tween flyAfter(float delay, QQuickItem* coin, bool announces, Action onTakeOff = {});
    /// The first copy does, unless it is also the last.
    bool announcesArrival(int index) const { return index == 0 && m_Amount > 1; }

    Ref<VOSource> m_MusicSource;
    List<Vec2> m_Path;
    Tween m_FinalTween;
    float m_mostTilt = 361;
    bool m_tailFades = true;

private:
    QQuickItem* startObject() const;
    Task releaseOneByOne();
};
