// The local stand-in for every server the game talks to: backend, content host, game server and media relay.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <typeindex>

namespace sandbox {

class Faults;
class Fixtures;
class GameServer;
class Players;
class Random;
class Scheduler;
class Traffic;

struct Options {
    /// Where the players are kept. Empty keeps them in memory.
    QString dataDir;
    /// 0 picks a free port.
    quint16 httpPort = 0;
    quint16 gamePort = 0;
    quint16 mediaPort = 0;
    quint32 seed = 1;
    /// The only clock the sandbox reads. Empty means the system's.
    std::function<qint64()> nowUtcMs;
};

/// Requests are served from the thread's Qt event loop; everything that waits for a time runs in tick().
class Sandbox {
public:
    /// Binds the ports on loopback. Throws std::runtime_error, with one line for the user, when it cannot start.
    explicit Sandbox(Options options);
    ~Sandbox();

    quint16 httpPort() const;
    quint16 gamePort() const;
    quint16 mediaPort() const;
    /// "http://127.0.0.1:PORT/". The content host serves "content/" below it.
    QString httpUrl() const;

    /// Runs what is due.
    void tick();
    /// HTTP requests whose client is still waiting, and whose answer is being held back on purpose.
    int heldRequests() const;
    /// Switches a fault on or off; docs/sandbox.md lists the lines. Throws std::runtime_error for a bad one.
    void fault(const QString& line);

    qint64 nowMs() const;
    /// In seconds since 1970, as replies give it.
    qint64 now() const { return nowMs() / 1000; }
    const Options& options() const;

    Faults& faults();
    Fixtures& fixtures();
    GameServer& game();
    Players& players();
    Random& random();
    Scheduler& scheduler();
    Traffic& traffic();

    /// This sandbox's one object of class T, made on first use as `T(sandbox)`: a home for what a feature keeps in
    /// memory.
    template <class T> T& service()
    {
        return *static_cast<T*>(service(typeid(T), [this] { return std::make_shared<T>(*this); }));
    }

private:
    void* service(std::type_index type, const std::function<std::shared_ptr<void>()>& make);

    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace sandbox
