/*
 * Runs the app in fixed frames of 1/60 s and feeds it pointer and key events as a window system
 * would. `frames` moves the clock and then runs a frame, which first lets outside work settle,
 * then runs the app, its deletions and its layout, and draws only if asked. The waits and taps
 * repeat a condition between such frames, so their patience is game time, while transfers and
 * cameras are awaited in real time. Configuration, window size and seed take effect in `start`, so
 * they must be set before it.
 */
#include "tools/harness/Stage.h"

#include "engine/app/Application.h"
#include "engine/web/WebRequest.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/ScrollView.h"
#include "tools/harness/ItemQuery.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <QtQuick/private/qquickwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

/// Keeps the window from drawing, which would take most of a test's time, except when the stage asks for it.
struct Stage::Inner : QObject {
    // The standing wish for regular drawing; `mayDraw` opens the filter only for the length of one
    // `draw`.
    bool drawing = false;
    bool mayDraw = false;
    // The buttons held down now, carried from one pointer event to the next.
    Qt::MouseButtons buttons;

    // Returning true swallows the event, so Qt's own requests to redraw come to nothing.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest && !mayDraw; }

    // `sendEvent` delivers before it returns, so the filter can close again right after it.
    void draw(QQuickWindow& window)
    {
        QEvent request(QEvent::UpdateRequest);
        mayDraw = true;
        QCoreApplication::sendEvent(&window, &request);
        mayDraw = false;
    }
};

namespace {

using Input = QWindowSystemInterface;
using AtOnce = Input::SynchronousDelivery;

// Sixty frames a second make 12 drawings per second of game time.
constexpr int k_FramesPerDrawing = 5;
constexpr std::chrono::seconds k_LongestTransfer{10};
constexpr std::chrono::seconds k_LongestRealWait{90};

} // namespace

Stage::Stage(qint64 startUtcMs) : config(Config::builtIn()), clock(startUtcMs), m_inner(std::make_unique<Inner>())
{
    // Compiled templates are kept with the build, not in the user's cache.
    qputenv("QML_DISK_CACHE_PATH", (QCoreApplication::applicationDirPath() + "/../qmlcache").toUtf8());
    config.dataDir = m_folder.path();
    config.cacheDir = m_folder.filePath("cache");
    isolate(config);
    Log::addListener(m_inner.get(), [this](const Log::Entry& entry) {
        // Entries of other threads wait for the main one.
        QMetaObject::invokeMethod(m_inner.get(), [this, entry] { m_log.push_back(entry); });
    });
}

Stage::~Stage()
{
    // The app must end while everything it may log to is alive: left to the members' own
    // destruction, `m_log` would go before `m_application`.
    stop();
    Log::removeListeners(m_inner.get());
}

void Stage::isolate(Config& config)
{
    config.setValue("audio.output", false);
    config.setValue("credentials.useKeychain", false);
    config.setValue("desktop.openLinks", false);
    // Only the test picture may stay; any other source becomes "none".
    if (config.value("camera.source").text() != "test")
        config.setValue("camera.source", "none");
    if (config.value("device.locale").text().isEmpty())
        config.setValue("device.locale", "en_US");
    // Missing, unreadable and 0 all become 4096; any other number stays.
    if (config.value("device.memoryMb").tryInt().value_or(0) == 0)
        config.setValue("device.memoryMb", 4096);
}

void Stage::start()
{
    if (hasStarted())
        return;
    m_application = std::make_unique<Application>(config, clock);
    // Seeded after the construction, so that random numbers drawn there cannot shift the sequence
    // that follows.
    Random::seed(seed);
    QQuickWindow& window = m_application->window();
    // Installed before the window shows, so that the first request to draw is held back too.
    window.installEventFilter(m_inner.get());
    window.resize(windowSize);
    window.show();
    // Reports the window as active directly, without waiting for a window manager to do so.
    Input::handleWindowActivated<AtOnce>(&window);
    QCoreApplication::processEvents();
}

void Stage::stop()
{
    m_application.reset();
    // Objects given to `deleteLater` would otherwise linger, as no event loop need run after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QQuickItem* Stage::show(const QByteArray& qml)
{
    start();
    // The imports go in without a line break, so that line numbers in QML errors still fit the
    // given source. A source with any import of its own must bring all it needs.
    const QByteArray imports = qml.contains("import ") ? "" : "import QtQuick; import Vantry; ";
    return Template::fromSource(imports + qml, {}).instantiate(nullptr);
}

void Stage::settle()
{
    QCoreApplication::processEvents();
    awaitTransfers([] { return 0; });
}

// Transfers that outlast the limit are remembered as stuck, so that later frames do not wait for
// them again. With 3 active and 1 held, a wait that expires at 2 sets the stuck count to 2 and
// ends. Once only 1 is active, the next call lowers the count to 1, and new transfers are waited
// for again.
void Stage::awaitTransfers(const std::function<int()>& held)
{
    m_stuckTransfers = std::min(m_stuckTransfers, WebRequest::activeCount());
    const QDeadlineTimer deadline(k_LongestTransfer);
    // `held` is asked anew each time, as its answer may change while events are processed.
    while (WebRequest::activeCount() > std::max(held(), m_stuckTransfers)) {
        if (deadline.hasExpired())
            m_stuckTransfers = WebRequest::activeCount();
        QThread::usleep(100);
        QCoreApplication::processEvents();
    }
}

void Stage::frames(int count)
{
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so that the outside world settles at the same time that the app's
        // frame will see.
        clock.advance(k_Frame);
        runFrame();
    }
}

void Stage::idle()
{
    runFrame();
}

void Stage::runFrame()
{
    // Comes before the check for a started app, so that time can pass for the outside world even
    // without one.
    settle();
    if (!hasStarted())
        return;
    QElapsedTimer work;
    work.start();
    m_application->frame();
    // Processing events by hand does not carry out `deleteLater`, so the deletions are sent for
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Qt does this as part of drawing, which is mostly held back here; without it, layouts would
    // stay out of date.
    QQuickWindowPrivate::get(&m_application->window())->polishItems();
    m_lastFrameWork = static_cast<double>(work.nsecsElapsed()) / 1e9;
    if (m_inner->drawing && Time::frameCount() % k_FramesPerDrawing == 0)
        m_inner->draw(m_application->window());
}

void Stage::step(double seconds)
{
    // Part of a frame counts as a whole one: 0.04 s is 2.4 frames and runs 3. The small deduction
    // absorbs rounding, so that 0.016667 s, slightly over a frame, runs 1 and not 2.
    frames(static_cast<int>(std::ceil(seconds / k_Frame - 1e-3)));
}

void Stage::waitUntil(const QString& what, const std::function<bool()>& condition, double patience)
{
    // The condition is tested before the time, so one that already holds costs no frame, and the
    // last frame still counts.
    for (const double end = clock.uptime() + patience; !condition(); frames()) {
        if (clock.uptime() >= end)
            throw Error(QString("Waited %1 s for %2. On the screen:\n%3").arg(patience).arg(what, tree()));
    }
}

void Stage::waitInRealTime(const QString& what, const std::function<bool()>& condition)
{
    // `idle` leaves the clock alone, so the limit has to be in real time.
    for (const QDeadlineTimer deadline(k_LongestRealWait); !condition(); idle()) {
        if (deadline.hasExpired())
            throw Error(QString("Waited in vain for %1. On the screen:\n%2").arg(what, tree()));
        QThread::msleep(5);
    }
}

QQuickItem* Stage::wait(const QString& name, double patience)
{
    const auto isThere = [&] { return find(name) != nullptr; };
    waitUntil(name, isThere, patience);
    return find(name);
}

void Stage::waitGone(const QString& name, double patience)
{
    const auto isGone = [&] { return !find(name); };
    waitUntil(name + " to go", isGone, patience);
}

void Stage::waitForText(const QString& name, const QString& wanted, double patience)
{
    // `text` throws for a missing item, so `find` goes first and lets the wait go on until the
    // item appears.
    const auto showsIt = [&] { return find(name) && text(name) == wanted; };
    waitUntil(name + " to show \"" + wanted + '"', showsIt, patience);
}

QQuickItem* Stage::find(const QString& name) const
{
    return hasStarted() ? ItemQuery::find(name) : nullptr;
}

int Stage::count(const QString& name) const
{
    // Indices start at 0: with three rows, "#0" to "#2" are found, "#3" is not, and the answer is
    // 3.
    int found = 0;
    while (find(name + '#' + QString::number(found)))
        ++found;
    return found;
}

QString Stage::text(const QString& name) const
{
    const QQuickItem* item = find(name);
    if (!item)
        throw Error("There is no " + name + ". On the screen:\n" + tree());
    return ItemQuery::textOf(item);
}

QString Stage::tree() const
{
    return hasStarted() ? ItemQuery::tree() : QString();
}

QPointF Stage::middleOf(const QQuickItem* item)
{
    return item->mapToItem(Scene::root(), item->boundingRect().center());
}

bool Stage::isReachable(const QQuickItem* item) const
{
    // A finger aims only at what it sees: an item that is hidden or still fully transparent is out of reach.
    const QQuickItem* touched = ItemQuery::isShown(item) ? Scene::touchedAt(middleOf(item)) : nullptr;
    // A hit on the item or on something inside it counts; no hit at all does not.
    if (!touched || touched == item || item->isAncestorOf(touched))
        return touched != nullptr;
    // A picture or a label on a button is tapped through the button.
    return touched->isAncestorOf(item) && item->acceptedMouseButtons() == Qt::NoButton;
}

bool Stage::answersTaps(const QQuickItem* item) const
{
    // Unlike `isReachable`, this accepts a hit on any button, so it climbs from the touched item
    // to the nearest one above.
    const QQuickItem* touched = item && item->isVisible() ? Scene::touchedAt(middleOf(item)) : nullptr;
    while (touched && !qobject_cast<const Button*>(touched))
        touched = touched->parentItem();
    return touched != nullptr;
}

List<QQuickItem*> Stage::reachableItems() const
{
    List<QQuickItem*> items;
    if (hasStarted())
        std::ranges::copy_if(ItemQuery::named(), std::back_inserter(items),
                             [this](auto* item) { return isReachable(item); });
    return items;
}

bool Stage::tryTap(QQuickItem* item)
{
    // Scrolling helps only if the item's middle lies outside a view that can itself be reached. An
    // item covered inside the view is left where it is.
    if (item && item->isVisible() && !isReachable(item)) {
        ScrollView* view = Scene::findInParents<ScrollView>(item);
        if (view && isReachable(view) && !view->contains(view->mapFromItem(Scene::root(), middleOf(item))))
            view->centreOn(item);
    }
    // Asked again after the scrolling; if the item is still out of reach, `tap` tries again on the
    // next frame.
    if (!isReachable(item))
        return false;
    // Both within one frame, so that an item on the move is not missed.
    const QPointF point = middleOf(item);
    sendPointer(QEvent::MouseButtonPress, point);
    sendPointer(QEvent::MouseButtonRelease, point);
    return true;
}

void Stage::tap(const QString& name, double patience)
{
    // Looks the name up on each try, as the item may appear or be replaced during the wait.
    const auto tapped = [&] { return tryTap(find(name)); };
    waitUntil("a chance to tap " + name, tapped, patience);
    frames();
}

void Stage::tap(QQuickItem* item, double patience)
{
    const auto tapped = [this, target = Ref(item)] { return tryTap(target); };
    waitUntil("a chance to tap " + ItemQuery::pathOf(item), tapped, patience);
    frames();
}

void Stage::sendPointer(QEvent::Type type, QPointF point)
{
    // The state sent is the one after the event: a press includes the button, a release no longer
    // does, and a move keeps whatever is held.
    if (type != QEvent::MouseMove)
        m_inner->buttons.setFlag(Qt::LeftButton, type == QEvent::MouseButtonPress);
    QQuickWindow& window = m_application->window();
    // The window system layer expects device pixels, so the point is scaled from the window's
    // logical ones.
    const QPointF local = Scene::root()->mapToScene(point) * window.devicePixelRatio();
    // The time stamp follows the game clock, so gestures are timed in game time however slowly the
    // test runs. The added 1 keeps it above 0 at the very start.
    Input::handleMouseEvent<AtOnce>(&window, static_cast<ulong>(clock.uptime() * 1000) + 1, local,
                                    window.mapToGlobal(local), m_inner->buttons,
                                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type);
}

void Stage::press(QPointF point)
{
    sendPointer(QEvent::MouseButtonPress, point);
    frames();
}

void Stage::moveTo(QPointF point)
{
    sendPointer(QEvent::MouseMove, point);
    frames();
}

void Stage::release(QPointF point)
{
    sendPointer(QEvent::MouseButtonRelease, point);
    frames();
}

void Stage::drag(QPointF from, QPointF to, double seconds)
{
    // The default 0.25 s gives 15 moves. Even a drag of no length gets 3, and the last one lands
    // exactly on `to`.
    const int steps = std::max(qRound(seconds / k_Frame), 3);
    press(from);
    for (int i = 1; i <= steps; ++i)
        moveTo(from + (to - from) * i / steps);
    release(to);
}

void Stage::type(const QString& name, const QString& text)
{
    tap(name);
    // Goes by whole code points, so that an emoji arrives as one key press and not as two halves.
    // Each character takes a frame.
    for (const char32_t character : text.toUcs4())
        pressKey(character == '\n' ? Qt::Key_Return : Qt::Key_unknown, QString::fromUcs4(&character, 1));
}

void Stage::pressKey(Qt::Key key, const QString& text)
{
    // Both events fall within one frame, so a key is never held across frames.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&m_application->window(), &event);
    }
    frames();
}

void Stage::away(double seconds)
{
    // While paused, only the clock and the outside world go on, through `settle`; the app gets no
    // frame until it resumes. An absence of 0.6 s passes in slices of 0.25, 0.25 and 0.1.
    m_application->setPaused(true);
    // In slices, for the sake of the world outside, which does not pause.
    for (double left = seconds; left > 0; left -= 0.25) {
        clock.advance(std::min(left, 0.25));
        settle();
    }
    m_application->setPaused(false);
    frames();
}

void Stage::screenshot(const QString& path)
{
    QQuickWindow& window = m_application->window();
    // Forces a drawing past the filter first, since the window's own requests have been swallowed.
    m_inner->draw(window);
    if (!window.grabWindow().save(path))
        throw Error("Cannot write " + path);
}

void Stage::setDrawing(bool drawing)
{
    m_inner->drawing = drawing;
}

QStringList Stage::problems() const
{
    QStringList problems;
    for (const Log::Entry& entry : m_log) {
        const auto announces = [&](const QString& expected) { return entry.text.contains(expected); };
        const bool isProblem = entry.level == Log::Level::Exception || entry.level == Log::Level::Assertion;
        // An expected text excuses every entry that contains it, however often it is logged.
        if (isProblem && std::ranges::none_of(m_expected, announces))
            problems << entry.text;
    }
    // A problem that recurs is listed once, at its first place.
    problems.removeDuplicates();
    return problems;
}

int Stage::logged(const QString& containing) const
{
    // Counts entries of all levels, with repeats and expected problems included.
    return static_cast<int>(
        std::ranges::count_if(m_log, [&](const Log::Entry& entry) { return entry.text.contains(containing); }));
}
