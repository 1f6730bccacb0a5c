// The game port: accepts connections, and keeps the zones they log in to.
#pragma once

#include <QString>
#include <map>
#include <memory>
#include <vector>

class QTcpServer;

namespace sandbox {

class Connection;
class Sandbox;
class Zone;

class GameServer {
public:
    explicit GameServer(Sandbox& sandbox);
    ~GameServer();

    quint16 port() const;
    /// Starts the zone if this is its first use. Null when no zone has that name.
    Zone* zone(const QString& name);
    int connectionCount() const;

    int nextUserId() { return ++m_lastUserId; }
    int nextRoomId() { return ++m_lastRoomId; }
    void onFaultsChanged();
    /// Frees closed connections, and the users and rooms that zones have removed.
    void freeDeparted();

private:
    void acceptConnections();

    Sandbox& m_sandbox;
    std::unique_ptr<QTcpServer> m_server;
    std::vector<std::unique_ptr<Connection>> m_connections;
    std::map<QString, std::unique_ptr<Zone>> m_zones;
    int m_lastUserId = 0;
    int m_lastRoomId = 0;
};

} // namespace sandbox
