#pragma once

#include "engine/app/Config.h"
#include "engine/base/Callbacks.h"

#include <QObject>

class Clock;
class GameWindow;
class QQmlEngine;
class QQuickWindow;

/// The running app: its window, its frame loop, and its pause, resume and quit. There is one at a time.
class Application : public QObject {
public:
    Application(Config config, const Clock& clock);
    ~Application() override;
    static Application& instance();
    static bool exists();

    /// What must be settled before the QGuiApplication is made. Without a display Qt draws offscreen, so that --help
    /// and --version still answer; the answer is whether there is one.
    static bool prepareProcess();
    static QString version();
    /// Maps the built-in resources, once; throws when they are missing.
    static void loadResources();

    /// Shows the window and runs frames until the app quits.
    int run();
    /// One frame, for whoever runs the loop in place of `run`.
    void frame();
    /// Something that a task may be waiting for has come, such as a server's answer. While `run` paces the frames,
    /// the next one comes as soon as the events already waiting are handled, rather than at the pacer's next beat,
    /// so that the answer is not left until after another picture.
    void frameSoon();
    void setTargetFrameRate(int framesPerSecond);
    int targetFrameRate() const { return m_targetFrameRate; }
    /// Saves video memory: pictures and texts no longer make use of a high-density screen.
    void useLowestQuality();

    /// Whether the back key (Escape) was released since the last frame.
    bool backKeyReleased() const { return m_backKeyReleased; }

    /// The app goes to the background or comes back. No frame runs while it is paused.
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }
    /// On the desktop: minimises the window.
    void moveToBackground();
    void quit();
    bool hasQuit() const { return m_quit; }

    const Config& config() const { return m_config; }
    QQuickWindow& window() const;
    QQmlEngine& qml() const { return *m_qml; }

    /// For services that are not behaviours. `onFrameEnd` follows the behaviours; `onShutdown` follows their end.
    Callbacks<> onFrameEnd;
    Callbacks<bool> onPauseChanged;
    Callbacks<> onShutdown;

private:
    class AnimationClock;
    void runFixedSteps();
    int pictureDelay();

    Config m_config;
    std::unique_ptr<AnimationClock> m_animations;
    std::unique_ptr<QQmlEngine> m_qml;
    std::unique_ptr<GameWindow> m_window;
    std::unique_ptr<class QTimer> m_pacer;
    double m_fixedTime = 0;
    /// Since when the picture that is due has waited for an answer.
    std::optional<double> m_pictureHeldSince;
    int m_targetFrameRate = 0;
    bool m_backKeyPending = false;
    bool m_backKeyReleased = false;
    bool m_inFrame = false;
    bool m_frameSoon = false;
    bool m_paused = false;
    bool m_quit = false;
};
