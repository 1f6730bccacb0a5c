/*
 * Runs the app as a child process and talks to it over its standard streams: a command line goes
 * out, one line of JSON comes back. Queries, taps and time steps all go through `run`, which
 * blocks until the answer is there. `m_uptime` is the child's place on the journey's clock and
 * moves only in `catchUp`, so the waiting loops here rely on the journey's frames leading to that
 * call.
 */
#include "tools/harness/OtherProcess.h"

#include "tools/harness/Journey.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {

// In real time, unlike the `patience` of the waits, which is game time.
constexpr std::chrono::seconds k_LongestSilence{120};

QString quoted(const QString& word)
{
    return '"' + word + '"';
}

} // namespace

// Starting from the journey's present uptime, the first `catchUp` asks only for the time since the
// launch.
OtherProcess::OtherProcess(Journey& journey, const QString& dataDir, const QStringList& arguments, Action whileWaiting)
    : m_journey(journey), m_whileWaiting(std::move(whileWaiting)), m_uptime(journey.clock.uptime())
{
    // Only the error stream is passed through; standard output stays readable here, since it
    // carries the answers.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QCoreApplication::applicationDirPath() + "/bingo-drive",
                    QStringList{"--data-dir", dataDir.isEmpty() ? m_folder.path() : dataDir} + arguments);
    if (!m_process.waitForStarted())
        throw Error("bingo-drive does not start: " + m_process.errorString());
}

OtherProcess::~OtherProcess()
{
    // The child must be gone before `m_folder` is removed, as its data may lie there.
    kill();
}

void OtherProcess::wait(const QString& name, double patience)
{
    for (const double end = m_uptime + patience; !has(name); m_journey.frames()) {
        if (m_uptime >= end)
            throw Error("The other process waited in vain for " + name + ". On its screen:\n" + run("tree"));
    }
}

void OtherProcess::tap(const QString& name, double patience)
{
    // The `touch` in the condition is the attempt itself, made anew after each frame until one is
    // answered with "yes".
    for (const double end = m_uptime + patience; run("touch " + quoted(name)) != "yes"; m_journey.frames()) {
        if (m_uptime >= end)
            throw Error("The other process cannot tap " + name + ". On its screen:\n" + run("tree"));
    }
    // Gives the tap a frame to take effect before the caller looks at the result.
    m_journey.frames();
}

bool OtherProcess::has(const QString& name)
{
    return run("has " + quoted(name)) == "yes";
}

QString OtherProcess::text(const QString& name)
{
    return run("text " + quoted(name));
}

QString OtherProcess::run(const QString& line)
{
    m_process.write(line.toUtf8() + '\n');
    const Value answer = Value::fromJson(readLine().toUtf8()).value_or(Value());
    // A command with nothing to print must still answer with a text as its output; anything else
    // counts as a failure.
    if (!answer.get("output").isText())
        throw Error("The other process failed at \"" + line + "\": " + answer.get("error").text());
    return answer["output"].text();
}

QString OtherProcess::readLine()
{
    const QDeadlineTimer deadline(k_LongestSilence);
    while (!m_process.canReadLine()) {
        if (!isRunning() || deadline.hasExpired())
            throw Error("The other process does not answer");
        // Waits in slices of a millisecond, so that the journey's own action gets its turns while
        // the child is busy.
        m_process.waitForReadyRead(1);
        m_whileWaiting();
    }
    return m_process.readLine();
}

void OtherProcess::catchUp(double uptime)
{
    // Only whole frames are stepped, and the rest is carried over: 0.04 s ahead is 2.4 frames, so
    // 2 are run and about 0.0067 s remain for the next call.
    const int frames = qRound((uptime - m_uptime) / Stage::k_Frame);
    m_uptime += frames * Stage::k_Frame;
    if (isRunning() && frames > 0)
        run(QString("step %1").arg(frames * Stage::k_Frame, 0, 'f', 6));
}

void OtherProcess::quit()
{
    // The end of its input is the child's signal to leave.
    m_process.closeWriteChannel();
    const QDeadlineTimer deadline(k_LongestSilence);
    while (isRunning() && !m_process.waitForFinished(1) && !deadline.hasExpired())
        m_whileWaiting();
    // Still running after the limit, a crash and an exit code other than 0 all count as failures.
    if (isRunning() || m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
        throw Error("The other process did not end cleanly");
}

void OtherProcess::kill()
{
    if (!isRunning())
        return;
    m_process.kill();
    // Without this wait, a new process on the same data folder could meet the dying one.
    m_process.waitForFinished();
}
