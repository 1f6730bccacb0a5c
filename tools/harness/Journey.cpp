/*
 * Runs the app against a sandbox, either its own in this process or one at a given address, and
 * keeps clock, sandbox and other app processes together. Settings come first, then launch(). After
 * that, settle() ticks the sandbox, brings the others to the same time and lets requests through.
 */
#include "tools/harness/Journey.h"

#include "core/storage/Storage.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"
#include "progression/tutorial/TutorialManager.h"
#include "sandbox/Sandbox.h"
#include "sandbox/frame/Fixtures.h"
#include "tools/harness/OtherProcess.h"

#include <QCoreApplication>
#include <QThread>

Journey::Journey(qint64 startUtcMs) : Stage(startUtcMs) {}

Journey::~Journey()
{
    // The others go first, while the sandbox they talk to and the journey their callbacks point to
    // still exist.
    m_others.clear();
    stop();
}

sandbox::Sandbox& Journey::sandbox()
{
    if (m_external)
        throw Error("The sandbox runs in another process");
    // Created on first use, so sandboxDir and seed must be set before anything calls this. The
    // time comes through a callback and so follows the journey's clock.
    if (!m_sandbox) {
        m_sandbox = std::make_shared<sandbox::Sandbox>(
            sandbox::Options{.dataDir = sandboxDir, .seed = seed, .nowUtcMs = [this] { return clock.utcMs(); }});
        m_sandbox->fixtures().patch("account", R"({"starting_camera_call": 0})");
        m_sandbox->fixtures().patch("bonuses", R"({"daily_at_first_sign_in": false})");
        config.setApiUrl(m_sandbox->httpUrl());
    }
    return *m_sandbox;
}

void Journey::useSandboxAt(const QString& apiUrl, bool followsThisClock)
{
    config.setApiUrl(apiUrl);
    m_external = true;
    // A pace clock ties the journey to real time; a caller that steps the clock itself must not be
    // held back.
    if (!followsThisClock)
        m_pace.emplace();
}

void Journey::fault(const QString& line)
{
    if (!m_external)
        return sandbox().fault(line);
    const WebRequest request = WebRequest::post(config.apiUrl + "sandbox/fault", "text/plain", line.toUtf8());
    while (!request.isDone())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!request.succeeded())
        throw Error("The sandbox refused the fault: " + request.error());
}

void Journey::useVideoCalls()
{
    config.setValue("camera.source", "test");
    if (!m_external)
        sandbox().fixtures().patch("account", R"({"starting_camera_call": 1})");
}

void Journey::launch()
{
    // Called for its side effect: it points the config at the new sandbox before the app starts.
    if (!m_external)
        sandbox();
    start();
    if (!showsIntroduction)
        Storage::SetVar(TutorialManager::k_LocalTutorials, true);
    if (!showsGuestLink) {
        Storage::SetVar("link_popup", Time::localNow().date().day());
        Storage::SetVar("connect_reminder", Time::localNow().toString(Qt::ISODate));
    }
    Scene::load("main");
    frames();
}

OtherProcess& Journey::launchAnother(const QString& dataDir, const QStringList& arguments)
{
    // A seed of its own, or two phones would draw the same ids.
    const QStringList common{"--api-url", sandbox().httpUrl(),
                             "--follow",  QString::number(clock.utcMs()),
                             "--seed",    QString::number(seed + m_others.size() + 1)};
    // With seed 7 the first process gets 8 and the second 9. The callback lets requests to this
    // process's sandbox be served.
    return *m_others.emplace_back(
        std::make_shared<OtherProcess>(*this, dataDir, common + arguments, [this] { serveSandbox(); }));
}

void Journey::idle()
{
    for (const auto& other : m_others) {
        if (other->isRunning())
            other->run("idle");
    }
    Stage::idle();
}

void Journey::settle()
{
    if (m_sandbox)
        m_sandbox->tick();
    for (const auto& other : m_others)
        other->catchUp(clock.uptime());
    serveSandbox();
    // In real time, waiting for the clock is enough; on a stepped clock the transfers are awaited,
    // with the requests the sandbox holds on purpose counted apart.
    if (m_pace)
        keepPace();
    else
        awaitTransfers([this] { return m_sandbox ? m_sandbox->heldRequests() : 0; });
}

// Loopback delivers at once, so a few rounds carry a request there and its reply back.
void Journey::serveSandbox()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

void Journey::keepPace()
{
    // Waits while real time is behind: after a step of 0.25 s that took 0.1 s, about 0.15 s
    // remain. Events are still processed meanwhile.
    while (m_pace->uptime() < clock.uptime()) {
        QThread::msleep(1);
        QCoreApplication::processEvents();
    }
}
