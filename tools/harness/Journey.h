#pragma once

#include "tools/harness/Stage.h"

class OtherProcess;
namespace sandbox {
class Sandbox;
}

/// The real app and a sandbox in this process, on one stepped clock, talking over real sockets.
class Journey : public Stage {
public:
    explicit Journey(qint64 startUtcMs = SteppedClock::k_DefaultStart);
    ~Journey() override;

    /// Where the sandbox keeps its players; empty for in memory.
    QString sandboxDir;
    /// The sandbox, which starts on first use. Set up its fixtures and faults before `launch`.
    sandbox::Sandbox& sandbox();
    /// Uses a sandbox in another process instead. Unless that one follows this clock, frames come in real time.
    void useSandboxAt(const QString& apiUrl, bool followsThisClock);
    /// Throws one of the sandbox's fault switches.
    void fault(const QString& line);

    /// Unless this is set, `launch` marks the introductory slides as seen, so that they stand in no journey's way.
    bool showsIntroduction = false;
    /// The same for the guest's link offer and reminder of the day.
    bool showsGuestLink = false;

    /// Before signing in. A journey's players begin with video calls off, so that it meets no camera check; after this
    /// they begin with them on, as real players do, and this phone's camera shows the test picture.
    void useVideoCalls();

    /// Starts the app on its scene "main".
    void launch();

    /// Starts the app in a process of its own, on this journey's clock and sandbox: a second player, or, with this
    /// journey's `config.dataDir`, an earlier run on the same phone. `arguments` go to its command line.
    OtherProcess& launchAnother(const QString& dataDir = {}, const QStringList& arguments = {});

    void idle() override;

protected:
    void settle() override;

private:
    void serveSandbox();
    void keepPace();

    std::shared_ptr<sandbox::Sandbox> m_sandbox;
    List<std::shared_ptr<OtherProcess>> m_others;
    bool m_external = false;
    std::optional<SystemClock> m_pace;
};
