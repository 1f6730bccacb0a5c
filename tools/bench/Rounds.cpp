#include "tools/bench/Rounds.h"

#include "engine/app/Application.h"
#include "engine/base/Value.h"
#include "rooms/blackout/Blackout.h"
#include "sandbox/frame/Players.h"
#include "tools/bench/Clubs.h"
#include "tools/bench/FrameRecorder.h"
#include "tools/bench/Report.h"
#include "tools/harness/BlackoutPlay.h"
#include "tools/harness/Commands.h"
#include "tools/harness/Journey.h"
#include "tools/harness/SignIn.h"
#include "ui/popups/BasicPopup.h"
#include "ui/popups/PopupManager.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpSocket>
#include <QThread>
#include <QtCore/private/qmetaobject_p.h>
#include <QtCore/private/qobject_p.h>

namespace bench {
namespace {

constexpr int k_Patience = 60'000;
/// Between two taps, as the harness plays.
constexpr double k_Pace = 0.25;
constexpr double k_LongestRound = 240;
/// A popup scales in for half a second, and may fill itself in meanwhile.
constexpr int k_OpeningFrames = 32;
/// Between the rounds, the player visits this club and opens these popups, as a player does.
constexpr auto k_Club = "Night Owls";
constexpr int k_ClubLevel = 10;
const QStringList k_PassingPopups{"popup_bank", "popup_rank"};

/// bingo-sandbox on this process's clock: it runs what is due at each time that it is given, before it answers.
class FollowingSandbox {
public:
    static QString dataFolder(const QString& folder) { return folder + "/followed-sandbox"; }

    FollowingSandbox(const QString& programs, const QString& folder, qint64 startUtcMs)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(programs + "/bingo-sandbox",
                        {"--data-dir", dataFolder(folder), "--http-port", "0", "--game-port", "0", "--media-port", "0",
                         "--seed", "1", "--follow", QString::number(startUtcMs)});
        const Value ports = Value::fromJson(readLine()).value_or(Value());
        httpUrl = QString("http://127.0.0.1:%1/").arg(ports.get("http").toInt());
        gamePort = static_cast<quint16>(ports.get("game").toInt());
    }
    ~FollowingSandbox()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    void keepUpWith(qint64 utcMs)
    {
        if (utcMs == m_told)
            return;
        m_told = utcMs;
        m_process.write(QByteArray::number(utcMs) + '\n');
        readLine();
    }

    QString httpUrl;
    quint16 gamePort = 0;

private:
    QByteArray readLine()
    {
        const QDeadlineTimer deadline(k_Patience);
        while (!m_process.canReadLine()) {
            if (m_process.state() == QProcess::NotRunning || deadline.hasExpired())
                throw Error("bingo-sandbox does not answer");
            m_process.waitForReadyRead(1);
        }
        return m_process.readLine();
    }

    QProcess m_process;
    qint64 m_told = 0;
};

/// A journey whose sandbox is the one above, and which can keep the work of each frame.
class BenchJourney : public Journey {
public:
    BenchJourney(const QString& programs, const QString& folder)
        : m_sandbox(programs, folder, clock.utcMs()), m_sandboxFolder(FollowingSandbox::dataFolder(folder))
    {
        useSandboxAt(m_sandbox.httpUrl, true);
    }

    quint16 gamePort() const { return m_sandbox.gamePort; }
    /// The records of the sandbox, which it reads anew for every request.
    QString sandboxFolder() const { return m_sandboxFolder; }
    /// Keeps the work of every frame from now on, until `stopRecording`.
    void record() { m_recorder.record(); }
    List<double> stopRecording() { return m_recorder.stop(); }

protected:
    void settle() override
    {
        m_recorder.keep();
        m_sandbox.keepUpWith(clock.utcMs());
        Journey::settle();
    }

private:
    FollowingSandbox m_sandbox;
    QString m_sandboxFolder;
    FrameRecorder m_recorder{*this};
};

/// Watches the game's connection: the frame in which a request is first written to it, and that in which data
/// arrives after that.
struct SocketWatch {
    static inline quint16 port = 0;
    static inline std::optional<qint64> sentIn;
    static inline std::optional<qint64> answeredIn;

    explicit SocketWatch(quint16 gamePort)
    {
        port = gamePort;
        sentIn.reset();
        answeredIn.reset();
        qt_register_signal_spy_callbacks(&callbacks);
    }
    ~SocketWatch() { qt_register_signal_spy_callbacks(nullptr); }
    SocketWatch(const SocketWatch&) = delete;
    SocketWatch& operator=(const SocketWatch&) = delete;

    static void onSignal(QObject* sender, int signal, void**)
    {
        if (QThread::currentThread() != qApp->thread())
            return;
        const auto* socket = qobject_cast<QTcpSocket*>(sender);
        if (!socket || socket->peerPort() != port)
            return;
        const QByteArray name = QMetaObjectPrivate::signal(sender->metaObject(), signal).name();
        if (name == "bytesWritten" && !sentIn)
            sentIn = Time::frameCount();
        else if (name == "readyRead" && sentIn && !answeredIn)
            answeredIn = Time::frameCount();
    }

    static inline QSignalSpyCallbackSet callbacks{&SocketWatch::onSignal, nullptr, nullptr, nullptr};
};

/// Taps the cell and counts the frames on the way to the server and back. Null if the daub did not come back.
std::optional<double> timeDaub(BenchJourney& journey, const QString& name)
{
    const Blackout* room = Scene::findAnywhere<Blackout>();
    const CardVO& card = *room->CardVOs.front();
    const int cell = name.section('#', 1).toInt();
    const SocketWatch watch(journey.gamePort());
    const qint64 tappedIn = Time::frameCount();
    if (Commands::run(journey, "touch " + name) != "yes")
        return {};
    try {
        journey.waitUntil(
            "the daub", [&] { return card.SelectedBallsIndex.contains(cell); }, 5);
    } catch (const Error&) {
        return {};
    }
    if (!watch.sentIn || !watch.answeredIn)
        return {};
    return double(*watch.sentIn - tappedIn + Time::frameCount() - *watch.answeredIn);
}

/// Plays the round as the harness does, timing each daub.
void playTimingDaubs(BenchJourney& journey, List<double>& daubFrames)
{
    for (const double end = journey.clock.uptime() + k_LongestRound; !journey.find("result");) {
        if (journey.clock.uptime() >= end || !Scene::findAnywhere<Blackout>())
            throw Error("The round did not end. On the screen:\n" + journey.tree());
        const double before = journey.clock.uptime();
        const QString tap = nextBlackoutTap();
        if (tap.startsWith("card/cell#")) {
            if (const auto frames = timeDaub(journey, tap))
                daubFrames.push_back(*frames);
        } else if (!tap.isEmpty()) {
            Commands::run(journey, "touch " + tap);
        }
        journey.step(std::max(Stage::k_Frame, k_Pace - (journey.clock.uptime() - before)));
    }
}

/// From the result, closing whatever popup comes in front of it.
void backToLobby(BenchJourney& journey)
{
    for (const double end = journey.clock.uptime() + Stage::k_Patience; !journey.find("Lobby");) {
        if (journey.clock.uptime() >= end)
            throw Error("The lobby did not come back. On the screen:\n" + journey.tree());
        if (PopupManager::GetInstance()->HasPopup())
            journey.back();
        else if (!journey.tryTap(journey.find("result/lobby")))
            journey.frames();
        journey.step(0.5);
    }
    journey.step(1);
}

/// Each popup is opened twice, and timed the second time, when its templates are compiled and cached as they are for
/// a player who has seen it before. The script engine's garbage is collected before each timed opening, as the game
/// does once a room has gone, so that a popup is not charged with the collection of what the dozens before it left.
/// With more runs, each popup is timed that many times after its first opening, and counts its medians.
void timePopups(BenchJourney& journey, const RoundSetup& setup, RoundFigures& figures)
{
    PopupManager& popups = *PopupManager::GetInstance();
    popups.CloseAll();
    journey.step(1);
    const int runs = std::max(1, setup.popupRuns);
    for (const QString& builtIn : Template::builtInNames()) {
        if (!builtIn.startsWith("Popups/"))
            continue;
        const QString name = builtIn.mid(7);
        if (!setup.popups.pattern().isEmpty() && !setup.popups.match(name).hasMatch())
            continue;
        List<double> firstMs;
        List<double> addingMs;
        double opening = 0;
        for (int run = 0; run <= runs; ++run) {
            const bool isTimed = run > 0;
            if (isTimed)
                Application::instance().qml().collectGarbage();
            QElapsedTimer clock;
            clock.start();
            const BasicPopup* popup = nullptr;
            try {
                popup = popups.AddPopup(name, true, {}, true);
            } catch (const std::exception&) {
            }
            const double adding = double(clock.nsecsElapsed()) / 1e6;
            if (!isTimed) {
                journey.frames();
            } else if (popup) {
                journey.frames();
                firstMs.push_back(adding + journey.lastFrameWork() * 1000);
                addingMs.push_back(adding);
                for (int frame = 0; frame < k_OpeningFrames; ++frame) {
                    journey.frames();
                    opening = std::max(opening, journey.lastFrameWork() * 1000);
                }
            }
            popups.CloseAll();
            journey.step(0.5);
        }
        if (!firstMs.empty())
            figures.popups.push_back({name, *median(firstMs), *median(addingMs), opening});
    }
    journey.step(2);
}

/// The paid wheel's stage, opened from the hourly widget, for as long as its opening show takes and a while after.
void timePaidWheel(BenchJourney& journey, RoundFigures& figures)
{
    closePopups(journey);
    journey.setDrawing(true);
    journey.tap("paid_wheel");
    journey.wait("wheel_disc");
    journey.record();
    journey.step(6);
    figures.wheelFrameWorkMs = journey.stopRecording();
    journey.setDrawing(false);
    closePopups(journey);
}

/// Makes the player one of the clubs' level, signs in again and joins the club.
void joinTheClub(BenchJourney& journey)
{
    sandbox::Players players(journey.sandboxFolder());
    for (const QString& id : players.ids())
        players.update(id, [](sandbox::Player& player) { player.level = std::max(player.level, k_ClubLevel); });
    // A scene loaded anew signs in again, with the new level.
    journey.away(400);
    journey.wait("clubButton");
    journey.step(2);
    closePopups(journey);
    joinClub(journey, k_Club);
}

/// From the lobby through the club room and back, then two popups opened and closed, as a player passes between
/// rounds.
void passThroughClubAndPopups(BenchJourney& journey)
{
    closePopups(journey);
    journey.tap("clubButton");
    journey.wait("clubRoom");
    journey.step(2);
    journey.tap("clubHome");
    journey.waitUntil("the lobby", [&] { return journey.find("Lobby") != nullptr; });
    journey.step(1);
    PopupManager& popups = *PopupManager::GetInstance();
    for (const QString& name : k_PassingPopups) {
        popups.AddPopup(name, true, {}, true);
        journey.step(1);
        popups.CloseAll();
        journey.step(0.5);
    }
}

} // namespace

RoundFigures measureRounds(const RoundSetup& setup)
{
    RoundFigures figures;
    figures.baselineRound = std::max(1, setup.rounds / 10);
    BenchJourney journey(setup.programs, setup.folder);
    signInAsGuest(journey);
    journey.step(2);

    for (int round = 1; round <= setup.rounds; ++round) {
        closePopups(journey);
        if (round == 1)
            figures.lobbyPeakMib = statusMib(QCoreApplication::applicationPid(), "VmHWM");
        enterBlackout(journey);
        if (round == 1) {
            journey.setDrawing(true);
            journey.record();
            playBlackoutRound(journey);
            figures.frameWorkMs = journey.stopRecording();
            figures.peakMib = statusMib(QCoreApplication::applicationPid(), "VmHWM");
            journey.setDrawing(false);
        } else if (round == 2) {
            playTimingDaubs(journey, figures.daubFrames);
        } else {
            playBlackoutRound(journey);
        }
        backToLobby(journey);
        if (round == 2) {
            timePopups(journey, setup, figures);
            timePaidWheel(journey, figures);
            joinTheClub(journey);
        }
        if (round >= 2)
            passThroughClubAndPopups(journey);
        if (round == figures.baselineRound)
            figures.baselineMib = statusMib(QCoreApplication::applicationPid(), "VmRSS");
        if (round == setup.rounds)
            figures.lastMib = statusMib(QCoreApplication::applicationPid(), "VmRSS");
        // What the harness keeps of the log would grow with every round.
        journey.forgetLog();
        figures.roundsPlayed = round;
        if (setup.onRound)
            setup.onRound(round);
    }
    return figures;
}

} // namespace bench
