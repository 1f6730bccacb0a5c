/*
 * Signs a player in on a phone folder against a sandbox started here, then launches the floor and
 * the game in turn and times the lines they print. `runThrough` runs the sign-in to its end,
 * `raisePlayer` edits the record it left in the sandbox's folder, and `Timed` runs the programs
 * that are measured. The order matters: the record exists only after the sign-in, and the game
 * finds a returning player only because it is given the same phone folder. Failures are thrown as
 * `Error`, and the destructors then end the processes still running.
 */
#include "tools/bench/Starts.h"

#include "engine/app/Application.h"
#include "engine/base/Value.h"
#include "sandbox/frame/Fixtures.h"
#include "sandbox/frame/Players.h"
#include "sandbox/progression/Levels.h"
#include "tools/bench/Report.h"
#include "tools/harness/Stage.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

namespace bench {
namespace {

constexpr int k_Patience = 60'000;
/// The floor's memory is read once it has settled after its first frame.
constexpr int k_FloorSettleMs = 1000;
constexpr int k_FillSettleMs = 1000;

/// A program that prints lines as it gets somewhere, timed from its start.
class Timed {
public:
    // The clock starts before the process does, so the cost of launching counts in every time.
    Timed(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
    {
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_clock.start();
        m_process.start(program, arguments);
        if (!m_process.waitForStarted())
            throw Error(program + " does not start: " + m_process.errorString());
    }
    // Ends the program wherever it has got to, and waits until it is gone, so that it does not
    // compete with the next one to be timed.
    ~Timed()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    /// Milliseconds from the start to the line, which may have come already.
    double await(const QString& wanted)
    {
        // The patience is counted anew for each call, so waiting for "lobby" has its full minute
        // after "first-frame" has come.
        const QDeadlineTimer deadline(k_Patience);
        while (!m_lines.contains(wanted)) {
            // Every line is kept with the time at which it was read, whichever one is wanted. If
            // "lobby" is read while "first-frame" is awaited, the later call finds it and returns
            // its earlier time at once.
            while (m_process.canReadLine())
                m_lines.insert(QString::fromUtf8(m_process.readLine()).trimmed(), double(m_clock.nsecsElapsed()) / 1e6);
            // Looked up again before the state is checked, so that a program which printed the
            // line and then ended still counts as having reported.
            if (m_lines.contains(wanted))
                break;
            if (m_process.state() == QProcess::NotRunning || deadline.hasExpired())
                throw Error(m_process.program() + " did not report " + wanted);
            // Returns as soon as output arrives; the short limit only makes the loop look at the
            // state and the deadline again.
            m_process.waitForReadyRead(1);
        }
        return m_lines.value(wanted);
    }
    qint64 pid() const { return m_process.processId(); }

private:
    QElapsedTimer m_clock;
    QProcess m_process;
    QHash<QString, double> m_lines;
};

/// Runs to the end, with `input` on its standard input.
void runThrough(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                const QByteArray& input)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Nobody reads this output, so it is discarded, while errors still show on the bench's own
    // standard error.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    process.write(input);
    // Gives the program the end of its input after the last command, without which one that reads
    // on would wait until the patience runs out.
    process.closeWriteChannel();
    if (!process.waitForFinished(k_Patience * 2) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw Error(program + " failed");
}

/// The settings that keep the game away from this machine's keychain, speakers and camera, as the harness has them.
QString writeIsolatedSettings(const QString& folder)
{
    Application::loadResources();
    Config config = Config::builtIn();
    Stage::isolate(config);
    const QString path = folder + "/settings.json";
    QFile file(path);
    // The file is closed, and so written out, when this function returns, which is before the game
    // is started with its path.
    if (!file.open(QIODevice::WriteOnly) || file.write(Value(config.settings).toJson()) < 0)
        throw Error("Cannot write " + path);
    return path;
}

/// Makes the one player in the sandbox's records a player of `level`, at the start of it, for their next sign-in.
void raisePlayer(const StartSetup& setup, const QString& sandboxFolder)
{
    sandbox::Players players(sandboxFolder);
    const QStringList ids = players.ids();
    if (ids.size() != 1)
        throw Error(QString("The sandbox has %1 players rather than the one signed in").arg(ids.size()));
    sandbox::Fixtures fixtures(setup.programs + "/fixtures");
    const qint64 experience = sandbox::experienceOfLevel(fixtures.get("levels"), setup.level);
    players.update(ids.first(), [&](sandbox::Player& player) {
        player.level = setup.level;
        // Experience is only ever raised: with 300 points and a level that begins at 5000 the
        // player gets 5000, while one with 6000 keeps them. The level itself is set outright.
        player.xp = std::max(player.xp, experience);
    });
}

} // namespace

StartTimes measureStarts(const StartSetup& setup)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QSG_RENDER_LOOP", "basic");
    // Caches and data go into the run's own folder, so the first start finds the caches empty and
    // the later ones find what it left. A QML cache path inherited from the caller would lead past
    // this, hence its removal below.
    environment.insert("XDG_CACHE_HOME", setup.folder + "/cache");
    environment.insert("XDG_DATA_HOME", setup.folder + "/data");
    environment.remove("QML_DISK_CACHE_PATH");

    QProcess sandbox;
    sandbox.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Port 0 lets the system pick free ports, which the sandbox reports as JSON in its first line.
    sandbox.start(setup.programs + "/bingo-sandbox", {"--data-dir", setup.folder + "/sandbox", "--http-port", "0",
                                                      "--game-port", "0", "--media-port", "0", "--seed", "1"});
    if (!sandbox.waitForReadyRead(k_Patience))
        throw Error("bingo-sandbox did not start");
    const Value ports = Value::fromJson(sandbox.readLine()).value_or(Value());
    const QString apiUrl = QString("http://127.0.0.1:%1/").arg(ports.get("http").toInt());

    const QString phone = setup.folder + "/phone";
    const QStringList game{"--api-url", apiUrl, "--data-dir", phone, "--config", writeIsolatedSettings(setup.folder)};
    if (setup.network == "facebook") {
        runThrough(setup.programs + "/bingo-drive",
                   {"--api-url", apiUrl, "--data-dir", phone, "--set", "desktop.facebookAnswer=continue"}, environment,
                   "tap login_facebook\nwait Lobby\nstep 2\n");
    } else {
        runThrough(setup.programs + "/bingo-drive", {"--api-url", apiUrl, "--data-dir", phone}, environment,
                   "signin\nstep 2\n");
    }
    raisePlayer(setup, setup.folder + "/sandbox");

    QProcessEnvironment reporting = environment;
    reporting.insert("VANTRY_REPORT_START", "1");
    StartTimes times;
    // Run 0 is the uncounted one, so five runs make six starts of each program.
    for (int run = 0; run <= setup.runs; ++run) {
        {
            // The block ends the floor before the game starts, and its memory has to be read
            // inside it, while the process still exists.
            Timed floor(setup.programs + "/bingo-bench-floor", {}, environment);
            const double firstFrame = floor.await("first-frame");
            QThread::msleep(k_FloorSettleMs);
            const std::optional<double> peak = statusMib(floor.pid(), "VmHWM");
            if (run > 0) {
                times.floorFirstFrameMs.push_back(firstFrame);
                if (peak)
                    times.floorPeakMib.push_back(*peak);
            }
        }
        Timed bingo(setup.programs + "/bingo", game, reporting);
        const double firstFrame = bingo.await("first-frame");
        const double lobby = bingo.await("lobby");
        // The start that fills the caches goes on as a player's would, long enough to keep what it has made.
        if (run == 0)
            QThread::msleep(k_FillSettleMs);
        if (run > 0) {
            times.gameFirstFrameMs.push_back(firstFrame);
            times.lobbyMs.push_back(lobby);
        }
    }
    sandbox.kill();
    sandbox.waitForFinished();
    return times;
}

} // namespace bench
