// Behaviours that a template uses by itself; no code calls them.
#pragma once

#include "engine/scene/Behaviour.h"

/// Holds its object at the place on the screen where it was created.
class LockUIItem : public Behaviour {
    Q_OBJECT

public:
    WIRED(bool, m_SavePosition) = true;

private:
    void onCreate() override { position = transform().position(); }
    void onFrame() override;

    Vec2 position;
};

/// Runs what the template binds to it when its object starts: `StartEventInvoker { onStartEvent: intro.play() }`.
class StartEventInvoker : public Behaviour {
    Q_OBJECT

signals:
    void startEvent();

private:
    void onStart() override { emit startEvent(); }
};

/// Stops the particles of its object if, when it starts, the player has switched visual effects off.
class ParticleEnableCheck : public Behaviour {
    Q_OBJECT

private:
    void onStart() override;
};
