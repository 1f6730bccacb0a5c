#pragma once

#include "engine/Engine.h"
#include "engine/app/Config.h"
#include "engine/time/Clock.h"

#include <QTemporaryDir>

class Application;

/// Runs the engine on a stepped clock, and works it as a player would. Enough for a test of a widget or a model;
/// `Journey` adds the game's scene and a sandbox. Whatever cannot be done throws, and says what was on the screen.
///
/// Items are addressed by `objectName`: "play", "shop/close" (a `close` somewhere inside `shop`), "cell#3" (the fourth
/// visible one), or "=Collect" (the label that shows this text).
class Stage {
public:
    static constexpr double k_Frame = 1.0 / 60;
    static constexpr double k_Patience = 30;

    explicit Stage(qint64 startUtcMs = SteppedClock::k_DefaultStart);
    virtual ~Stage();

    /// May be changed until `start`. The data folder is a fresh temporary one.
    Config config;
    SteppedClock clock;
    /// The window's size in pixels.
    QSize windowSize{540, 1080};
    quint32 seed = 1;

    /// Keeps the app away from this machine's speakers, camera, keychain, browser and language.
    static void isolate(Config& config);
    /// Starts the engine, with an empty scene.
    void start();
    bool hasStarted() const { return m_application != nullptr; }
    /// Instantiates QML under the root, starting the engine if need be. The imports may be left out.
    QQuickItem* show(const QByteArray& qml);

    void frames(int count = 1);
    /// The seconds that the last frame took on this thread: the app's frame, its deletions and the layout, but
    /// neither what came before (`settle`) nor drawing.
    double lastFrameWork() const { return m_lastFrameWork; }
    void step(double seconds);
    /// Steps until `condition` holds; throws with `what` after `patience` seconds of game time.
    void waitUntil(const QString& what, const std::function<bool()>& condition, double patience = k_Patience);
    /// For cameras and video, which run in real time: runs frames while the clock stands still, until `condition`
    /// holds.
    void waitInRealTime(const QString& what, const std::function<bool()>& condition);
    /// One such frame.
    virtual void idle();
    QQuickItem* wait(const QString& name, double patience = k_Patience);
    void waitGone(const QString& name, double patience = k_Patience);
    void waitForText(const QString& name, const QString& text, double patience = k_Patience);

    /// The visible item of that name, or null.
    QQuickItem* find(const QString& name) const;
    /// How many rows of that name are shown, "name#0" on without a gap.
    int count(const QString& name) const;
    /// What the label or field of that name shows, or the labels inside the item of that name, joined by spaces.
    QString text(const QString& name) const;
    /// The visible named items and labels, a line each, with their text and place.
    QString tree() const;

    /// Waits until a finger at the item's middle would reach it, scrolling to it if need be, and taps there.
    void tap(const QString& name, double patience = k_Patience);
    void tap(QQuickItem* item, double patience = k_Patience);
    /// Taps now or not at all, and takes no time.
    bool tryTap(QQuickItem* item);
    /// Whether a finger at the item's middle would land on it: it is shown (neither hidden nor fully transparent,
    /// itself or through an item above it) and nothing that takes taps lies over it there.
    bool isReachable(const QQuickItem* item) const;
    /// Whether a finger at the item's middle would land on a button, whichever button it is.
    bool answersTaps(const QQuickItem* item) const;
    /// The named items that a finger could tap now.
    List<QQuickItem*> reachableItems() const;
    /// Real pointer events at points of the canvas (y down, as `tree` prints them). Each is followed by a frame.
    void press(QPointF point);
    void moveTo(QPointF point);
    void release(QPointF point);
    void drag(QPointF from, QPointF to, double seconds = 0.25);
    static QPointF middleOf(const QQuickItem* item);
    /// Taps the field and types.
    void type(const QString& name, const QString& text);
    void pressKey(Qt::Key key, const QString& text = {});
    void back() { pressKey(Qt::Key_Escape); }
    /// Pauses the app, lets the time pass, and resumes it.
    void away(double seconds);

    /// Particles show only with a display and `setDrawing(true)` while they flew.
    void screenshot(const QString& path);
    void setDrawing(bool drawing);

    /// Logged exceptions and defects are problems, unless they contain a text that is expected.
    void expectProblem(const QString& containing) { m_expected.append(containing); }
    QStringList problems() const;
    const List<Log::Entry>& log() const { return m_log; }
    /// Lets go of the entries so far, for a long run whose problems no one asks for.
    void forgetLog() { m_log.clear(); }
    /// How many log entries contain the text.
    int logged(const QString& containing) const;

protected:
    /// Lets the world outside the app catch up with the clock. Called before every frame.
    virtual void settle();
    /// Waits, in real time, until no more web transfers are under way than `held` answers.
    void awaitTransfers(const std::function<int()>& held);
    /// Ends the app as a closed window does.
    void stop();

private:
    struct Inner;
    void runFrame();
    void sendPointer(QEvent::Type type, QPointF point);

    QTemporaryDir m_folder;
    std::unique_ptr<Inner> m_inner;
    std::unique_ptr<Application> m_application;
    List<Log::Entry> m_log;
    QStringList m_expected;
    int m_stuckTransfers = 0;
    double m_lastFrameWork = 0;
};
