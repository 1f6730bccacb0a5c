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
    /// `beforeClosing` runs while the line is still open, so that what the open pages still owe the server goes out.
    void SetServer(SFSServer* server, std::function<void()> beforeClosing = {})
    {
        m_Server = server;
        m_BeforeClosing = std::move(beforeClosing);
    }

private:
    void onLateFrame() override;
    void lift(QQuickItem* layer);
    void lower();

    SFSServer* m_Server = nullptr;
    std::function<void()> m_BeforeClosing;
    /// Where the button stands while no wait veils the screen; set while it stands above the veil.
    Ref<QQuickItem> m_Place;
    bool m_IsLifted = false;
};
