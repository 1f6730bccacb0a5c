// Small parts of the lobby's tiles and banners.
#pragma once

#include "engine/scene/Behaviour.h"

class Label;
class Slider;

/// Stands on a game's tile during the happy hour that the server names, and goes when it ends.
class LobbyHappyHourOverlay : public Behaviour {
    Q_OBJECT

public:
    void DelayDestroy() { destroyObject(); }

private:
    void onCreate() override;
};

/// A game's jackpot, faded in.
class LobbyJackpotBar : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_JakcpotText);

    void SetValue(double amount);

private:
    void onCreate() override;
};

/// Fills as the game server connects and logs in, and hides when full.
class LobbyLoader : public Behaviour {
    Q_OBJECT

public:
    WIRED(Slider*, m_ProgressBar);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void add(float amount);
};
