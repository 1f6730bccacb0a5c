// The club scene's waiting bar, the same bar as an effect, and the button home.
#pragma once

#include "bingo/loading/RoomButtons.h"
#include "engine/Engine.h"

class Label;
class SFSServer;
class Slider;

/// A bar that never knows the real progress: it creeps towards 100 % while it waits, and runs there quickly when the
/// wait is over.
class ClubLoading : public Behaviour {
    Q_OBJECT

public:
    static constexpr float k_CreepSeconds = 6;
    static constexpr float k_CreepRestart = 0.5f;
    static constexpr float k_FinishSeconds = 0.6f;

    WIRED(Slider*, m_Slider) = nullptr;
    WIRED(Label*, m_SliderText) = nullptr;

    void StartLoad();
    void OnLoaded();
    void SetSlider(double value);
    bool isLoaded() const { return m_isLoaded; }

protected:
    /// The end of the finishing run.
    virtual void onFinished() { setActive(false); }

private:
    Task creep();

    bool m_isLoaded = true;
    Tween m_tweener;
    TaskHandle m_creeping;
};

/// The bar on its own, shown while the club view loads; it starts when first shown and goes when it ends.
class ClubLoadingEffect : public ClubLoading {
    Q_OBJECT

private:
    void onEnable() override;
    void onFinished() override { destroyObject(); }

    bool m_started = false;
};

/// Closes the club connection before it goes to the lobby.
class ClubHomeButton : public HomeButton {
    Q_OBJECT

public:
    void OnHomeClick() override;
    void SetServer(SFSServer* server) { m_Server = server; }

private:
    SFSServer* m_Server = nullptr;
};
