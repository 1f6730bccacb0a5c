/*
 * Builds the sandbox's parts, hands out references to them and takes them down again in a fixed
 * order. Features reach the clock, the players, the faults and their services through one Sandbox.
 * The gateway and the game server come last because they are given the Sandbox itself. Work that
 * waits for a time runs when tick() is called, and a fault line is applied before the two servers
 * are told of it.
 */
#include "sandbox/Sandbox.h"

#include "sandbox/frame/Faults.h"
#include "sandbox/frame/Fixtures.h"
#include "sandbox/frame/Players.h"
#include "sandbox/frame/Random.h"
#include "sandbox/frame/Timers.h"
#include "sandbox/frame/Traffic.h"
#include "sandbox/game/GameServer.h"
#include "sandbox/http/Gateway.h"

#include <QCoreApplication>
#include <QDateTime>

namespace sandbox {

struct Sandbox::Parts {
    explicit Parts(Options given)
        : options(std::move(given)), scheduler(options.nowUtcMs), random(options.seed),
          fixtures(QCoreApplication::applicationDirPath() + "/fixtures"), players(options.dataDir)
    {
    }

    // Declared first because members are built in this order and the scheduler, random and players
    // read it; `given` is already moved from by then.
    Options options;
    Scheduler scheduler;
    Random random;
    Fixtures fixtures;
    Players players;
    Faults faults;
    Traffic traffic;
    std::unique_ptr<Gateway> gateway;
    std::unique_ptr<GameServer> game;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services;
};

Sandbox::Sandbox(Options options)
{
    // Must come before Parts, whose scheduler takes the clock when it is built.
    if (!options.nowUtcMs)
        options.nowUtcMs = &QDateTime::currentMSecsSinceEpoch;
    m_parts = std::make_unique<Parts>(std::move(options));
    m_parts->gateway = std::make_unique<Gateway>(*this);
    m_parts->game = std::make_unique<GameServer>(*this);
}

Sandbox::~Sandbox()
{
    // Zones may use services, and a service those made before it.
    m_parts->game.reset();
    while (!m_parts->services.empty()) {
        // Taken off the list before it is destroyed, so a destructor that looks up services does
        // not find its own dying entry.
        const auto last = std::move(m_parts->services.back());
        m_parts->services.pop_back();
    }
}

quint16 Sandbox::httpPort() const
{
    return m_parts->gateway->httpPort();
}

quint16 Sandbox::gamePort() const
{
    return m_parts->game->port();
}

quint16 Sandbox::mediaPort() const
{
    return m_parts->gateway->mediaPort();
}

QString Sandbox::httpUrl() const
{
    return QString("http://127.0.0.1:%1/").arg(httpPort());
}

void Sandbox::tick()
{
    m_parts->scheduler.runDue();
    m_parts->game->freeDeparted();
}

int Sandbox::heldRequests() const
{
    return m_parts->gateway->heldRequests();
}

void Sandbox::fault(const QString& line)
{
    m_parts->faults.apply(line);
    m_parts->gateway->onFaultsChanged();
    m_parts->game->onFaultsChanged();
}

qint64 Sandbox::nowMs() const
{
    return m_parts->scheduler.nowMs();
}

const Options& Sandbox::options() const
{
    return m_parts->options;
}

Faults& Sandbox::faults()
{
    return m_parts->faults;
}

Fixtures& Sandbox::fixtures()
{
    return m_parts->fixtures;
}

GameServer& Sandbox::game()
{
    return *m_parts->game;
}

Players& Sandbox::players()
{
    return m_parts->players;
}

Random& Sandbox::random()
{
    return m_parts->random;
}

Scheduler& Sandbox::scheduler()
{
    return m_parts->scheduler;
}

Traffic& Sandbox::traffic()
{
    return m_parts->traffic;
}

void* Sandbox::service(std::type_index type, const std::function<std::shared_ptr<void>()>& make)
{
    for (const auto& [known, instance] : m_parts->services) {
        if (known == type)
            return instance.get();
    }
    // Runs before the entry is added, so a service that asks for another while being made lands
    // behind it. The destructor relies on that order.
    auto made = make();
    return m_parts->services.emplace_back(type, std::move(made)).second.get();
}

} // namespace sandbox
