/*
 * Accepts clients on the game port and owns their connections and the zones, which start when a
 * login first asks for them. When the faults change, onFaultsChanged strikes, closes or silences
 * the connections concerned. Closing does not destroy a connection: freeDeparted does that later,
 * once it is finished, so it is not freed in the middle of its own work.
 */
#include "sandbox/game/GameServer.h"

#include "sandbox/frame/Faults.h"
#include "sandbox/frame/Loopback.h"
#include "sandbox/game/Connection.h"
#include "sandbox/game/Zone.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace sandbox {
namespace {

void strike(Connection& connection, Fault::Effect effect)
{
    switch (effect) {
    case Fault::Effect::Kick: return connection.kick();
    case Fault::Effect::Malformed: return connection.sendBytes(QByteArray::fromHex("80000712000100016363"));
    default: return connection.close();
    }
}

} // namespace

GameServer::GameServer(Sandbox& sandbox) : m_sandbox(sandbox), m_server(std::make_unique<QTcpServer>())
{
    listenOnLoopback(*m_server, sandbox.options().gamePort, "game");
    QObject::connect(m_server.get(), &QTcpServer::newConnection, m_server.get(), [this] { acceptConnections(); });
}

GameServer::~GameServer() = default;

quint16 GameServer::port() const
{
    return m_server->serverPort();
}

Zone* GameServer::zone(const QString& name)
{
    if (const auto started = m_zones.find(name); started != m_zones.end())
        return started->second.get();
    for (const ZoneFactory* factory : ZoneFactory::all()) {
        // The zone is kept, so later calls find the same one and its pointer stays good.
        if (factory->name == name)
            return m_zones.emplace(name, factory->make({m_sandbox, name})).first->second.get();
    }
    return nullptr;
}

int GameServer::connectionCount() const
{
    return int(std::ranges::count_if(m_connections, std::not_fn(&Connection::isFinished)));
}

void GameServer::onFaultsChanged()
{
    Faults& faults = m_sandbox.faults();
    for (const Fault& fault : faults.takeImmediate()) {
        for (const auto& connection : m_connections) {
            if (Faults::matches(fault.pattern, connection->userName()))
                strike(*connection, fault.effect);
        }
    }
    for (const auto& connection : m_connections) {
        if (faults.isDown())
            connection->close();
        // Every connection is asked, since a silence that has been lifted must let its held bytes
        // go.
        connection->updateSilence();
    }
}

void GameServer::freeDeparted()
{
    std::erase_if(m_connections, [](const auto& connection) { return connection->isFinished(); });
    for (const auto& [name, zone] : m_zones)
        zone->freeDeparted();
}

void GameServer::acceptConnections()
{
    while (auto socket = std::unique_ptr<QTcpSocket>(m_server->nextPendingConnection())) {
        // While the server is down the socket is still taken, then destroyed at the end of this
        // pass, so the client is cut off instead of left waiting.
        if (!m_sandbox.faults().isDown())
            m_connections.push_back(std::make_unique<Connection>(m_sandbox, std::move(socket)));
    }
}

} // namespace sandbox
