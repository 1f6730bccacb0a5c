#pragma once

#include "engine/scene/Behaviour.h"

/// Destroys its object after a time.
class DestroyTime : public Behaviour {
    Q_OBJECT

public:
    WIRED(float, time) = 1;

private:
    void onFrame() override;
};

/// An effect with a sound at its start and at its end, which tells an object when it is over.
class ScreenEffect : public Behaviour {
    Q_OBJECT

public:
    WIRED(bool, destroyBYTime) = false;
    WIRED(float, destroyDuration) = 5;
    /// Plays on the object's `VOSource`.
    WIRED(AudioClip, startVO);
    WIRED(AudioClip, endVO);
    /// Its invokable method `message` is called at the end.
    WIRED_OPTIONAL(QQuickItem*, target);
    WIRED(QString, message);

    Q_INVOKABLE void end();

private:
    void onStart() override;
    void onFrame() override;
};
