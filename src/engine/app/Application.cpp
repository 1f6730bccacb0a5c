/*
 * Owns the process-wide set-up, the frame loop and the orderly end of the app. The constructor
 * makes the clock, the QML engine, the window and the pacer in an order in which each finds what
 * it needs, and the destructor takes them down after the behaviours. Each beat of the pacer calls
 * frame, which moves time on once and then steps behaviours, timers, tasks, tweens and QML
 * animations in a fixed order. Key presses and server answers arrive between frames and are kept
 * in flags until a frame takes them up.
 */
#include "engine/app/Application.h"

#include "engine/Engine.h"
#include "engine/app/GameWindow.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Sprite.h"
#include "engine/web/WebRequest.h"
#include "engine/widgets/LabelStore.h"
#include "version.h"

#include <QAbstractAnimation>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QResource>
#include <QScopedValueRollback>
#include <QTimer>

/// Steps QML's animations and timers on the game clock.
class Application::AnimationClock : public QAnimationDriver {
public:
    AnimationClock()
    {
        install();
        m_endless.start();
    }
    // Qt wants milliseconds where the game clock gives seconds: 1.5 becomes 1500.
    qint64 elapsed() const override { return qRound64(Time::now() * 1000); }

private:
    /// While only pauses are running, Qt would put the driver aside and wait on the wall clock.
    struct Endless : QAbstractAnimation {
        // A duration of -1 is Qt's mark for an animation without a defined end, so this one runs
        // until it is stopped and keeps the driver in use.
        int duration() const override { return -1; }
        void updateCurrentTime(int) override {}
    } m_endless;
};

namespace {

Application* running = nullptr;

bool comesFromTemplate(const QMessageLogContext& context, const QString& text)
{
    const QByteArray category = context.category;
    return category == "qml" || category == "js" || category == "qt.svg" || category.startsWith("qt.qml") ||
           text.contains("qrc:/");
}

void logQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Only warnings are sorted by where they come from. Critical and fatal messages go to the
    // error log whatever their source.
    if (type == QtDebugMsg || type == QtInfoMsg)
        Log::message(text);
    else if (type != QtWarningMsg)
        Log::error(text);
    else if (comesFromTemplate(context, text))
        Log::defect(text);
    else
        Log::warning(text);
}

} // namespace

bool Application::prepareProcess()
{
    const bool hasDisplay = std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                                [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
    // Any one of the three variables is enough, so a platform chosen by hand through
    // QT_QPA_PLATFORM is not overwritten.
    if (!hasDisplay) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    // One thread for everything, so that animations follow the game clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    QCoreApplication::setApplicationName("vantry-bingo");
    QCoreApplication::setApplicationVersion(version());
    QGuiApplication::setApplicationDisplayName("Vantry Bingo");
    qInstallMessageHandler(logQtMessage);
    return hasDisplay;
}

QString Application::version()
{
    return k_Version;
}

void Application::loadResources()
{
    static const QString path = QCoreApplication::applicationDirPath() + "/bingo.rcc";
    // The result is stored on the first call, a failure included: later calls do not try again but
    // throw the same error.
    static const bool loaded = QResource::registerResource(path);
    if (!loaded)
        throw Error("cannot read " + path);
}

Application::Application(Config config, const Clock& clock) : m_config(std::move(config))
{
    if (!QDir().mkpath(m_config.dataDir))
        throw Error("cannot make the data folder " + m_config.dataDir);
    loadResources();
    // Set only after the steps above that can throw, so that a failed start does not leave a
    // pointer to an object that was never finished.
    running = this;
    Sprite::keepRenderingsIn(m_config.cacheDir.isEmpty() ? QString() : m_config.cacheDir + "/pictures");
    LabelStore::keepIn(m_config.cacheDir.isEmpty() ? QString() : m_config.cacheDir + "/labels");
    if (m_config.verbose)
        Log::setConsoleFilter(Log::Level::Message);
    // Must come before the animation clock, which reads its time from Time::now().
    Time::setClock(&clock);
    m_animations = std::make_unique<AnimationClock>();

    wiring::registerEnrolledTypes();
    m_qml = std::make_unique<QQmlEngine>();
    m_qml->addImportPath("qrc:/qml");

    m_window = std::make_unique<GameWindow>();
    m_window->onBackKey.add(this, [this] { m_backKeyPending = true; });
    m_window->onClose.add(this, &Application::quit);
    m_window->onHiddenChanged.add(this, &Application::setPaused);
    // What a tap has just made is started before it is first seen.
    m_window->onBeforeDrawing.add(this, [this] {
        // A frame runs the starts itself at its own point, so drawing in the middle of one must
        // not run them a second time.
        if (!m_inFrame)
            Lifecycle::runStarts();
    });
    m_window->pictureDelay = [this] { return pictureDelay(); };
    Lifecycle::setRoot(m_window->canvas());

    m_pacer = std::make_unique<QTimer>();
    m_pacer->setTimerType(Qt::PreciseTimer);
    setTargetFrameRate(60);
    connect(m_pacer.get(), &QTimer::timeout, this, &Application::frame);
}

// Behaviours end first, while the window, the QML engine and instance() still work for them. The
// window goes before the engine that its items depend on, and the running pointer is cleared last.
Application::~Application()
{
    quit();
    Lifecycle::destroyEverything();
    Tasks::clear();
    Timer::clear();
    Tween::clear();
    shielded(onShutdown);
    m_window.reset();
    m_qml.reset();
    Sprite::keepRenderingsIn({});
    LabelStore::keepIn({});
    Time::setClock(nullptr);
    running = nullptr;
}

Application& Application::instance()
{
    if (!running)
        throw Error("The application is not running");
    return *running;
}

bool Application::exists()
{
    return running != nullptr;
}

QQuickWindow& Application::window() const
{
    return *m_window;
}

int Application::run()
{
    frame();
    m_window->show();
    m_pacer->start();
    return QGuiApplication::exec();
}

void Application::setTargetFrameRate(int framesPerSecond)
{
    m_targetFrameRate = std::clamp(framesPerSecond, 15, 240);
    // Whole milliseconds, rounded down: 60 frames per second gives 16. The clamp keeps the
    // interval between 4 and 66 and rules out division by zero.
    m_pacer->setInterval(1000 / m_targetFrameRate);
}

void Application::useLowestQuality()
{
    m_window->ignoreScreenDensity();
}

void Application::frame()
{
    // The last check stops a nested event loop from starting a frame inside a frame.
    if (m_paused || m_quit || m_inFrame)
        return;
    const QScopedValueRollback inFrame(m_inFrame, true);
    Time::beginFrame();
    // Moves the key from pending to released for exactly one frame; a key that comes during this
    // frame waits for the next one.
    m_backKeyReleased = std::exchange(m_backKeyPending, false);

    runFixedSteps();
    Lifecycle::runFrame();
    Timer::stepAll();
    Tasks::step();
    // Timers and tasks may have just made behaviours; they are started here, before the tweens and
    // the late step of the same frame.
    Lifecycle::runStarts();
    Tween::stepAll();
    if (m_animations->isRunning())
        m_animations->advance();
    Lifecycle::runLateFrame();
    Tasks::stepEndOfFrame();
    Lifecycle::endFrame();
    shielded(onFrameEnd);
}

void Application::frameSoon()
{
    // Requests that come before the queued call has run collapse into one. With the pacer stopped
    // the flag is left alone, so a later request still counts.
    if (!m_pacer->isActive() || std::exchange(m_frameSoon, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_frameSoon = false;
            if (!m_pacer->isActive() || m_inFrame)
                return;
            // The next beat a whole interval after this frame.
            m_pacer->start();
            frame();
        },
        Qt::QueuedConnection);
}

int Application::pictureDelay()
{
    // Where the server answers in less time than a picture takes, the picture waits for the answer that was just
    // asked for, for at most a frame, so that what the answer leads to, such as the next request, goes out first.
    // Where answers take longer, as over a phone's network, pictures do not wait.
    constexpr double k_LongestWait = 0.016;
    const std::optional<double> unanswered = WebRequest::unansweredFor();
    const double now = Time::realNow();
    const bool answerIsNear = unanswered && *unanswered < k_LongestWait && WebRequest::lastAnswerTime() < k_LongestWait;
    // The wait is measured from the first time a picture was held back. Held since 10.000, it is
    // still held at 10.010 if the answer remains near, and released from 10.016 on. Releasing
    // clears the start, so the next picture gets a wait of its own.
    if (!m_pacer->isActive() || !answerIsNear || now - m_pictureHeldSince.value_or(now) >= k_LongestWait) {
        m_pictureHeldSince.reset();
        return 0;
    }
    if (!m_pictureHeldSince)
        m_pictureHeldSince = now;
    return 1;
}

void Application::runFixedSteps()
{
    constexpr double k_Step = 0.02;
    static_assert(static_cast<float>(k_Step) == Time::k_FixedStep);
    // Catches up in steps of 0.02 and carries the rest over. From 0 to a time of 0.05 it runs two
    // steps and stays at 0.04; the third comes once time reaches 0.06. The small tolerance keeps
    // rounding from putting off a step that is due.
    for (; m_fixedTime + k_Step <= Time::now() + 1e-6; m_fixedTime += k_Step)
        Lifecycle::runFixedStep();
}

void Application::setPaused(bool paused)
{
    // Repeated reports of the same state are dropped, so behaviours and listeners hear only of
    // real changes.
    if (std::exchange(m_paused, paused) == paused)
        return;
    Time::skipToNow();
    Lifecycle::runPause(paused);
    shielded([&] { onPauseChanged(paused); });
}

void Application::moveToBackground()
{
    m_window->setWindowState(Qt::WindowMinimized);
}

void Application::quit()
{
    // Runs once, though the destructor calls it again after an ordinary quit.
    if (std::exchange(m_quit, true))
        return;
    Lifecycle::runQuit();
    // Only run starts the pacer; where the caller drives frame itself, there is no event loop of
    // run to leave.
    if (m_pacer->isActive())
        QCoreApplication::exit();
}
