/*
 * Keeps a pool of network managers that grows on demand: `freeManager()` returns the first with
 * fewer than six running replies, or adds another. Managers are held by pointer, so a returned
 * reference survives the vector's growth.
 */
#include "engine/web/Network.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>

namespace {

constexpr int k_ConnectionsPerHost = 6;

/// Looking up the system's proxy can take seconds, and none can reach this machine's own ports.
class ProxyUnlessLocal : public QNetworkProxyFactory {
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        const QString host = query.peerHostName();
        if (host == "localhost" || QHostAddress(host).isLoopback())
            return {QNetworkProxy::NoProxy};
        return systemProxyForQuery(query);
    }
};

std::vector<std::unique_ptr<QNetworkAccessManager>>& managers()
{
    static std::vector<std::unique_ptr<QNetworkAccessManager>> all;
    return all;
}

bool hasRoom(const QNetworkAccessManager& manager)
{
    const auto replies = manager.findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
    // Counts running replies to any host, so six to different hosts also fill a manager; finished
    // ones not yet deleted do not count.
    return std::ranges::count_if(replies, &QNetworkReply::isRunning) < k_ConnectionsPerHost;
}

} // namespace

QNetworkAccessManager& Network::freeManager()
{
    for (const auto& manager : managers()) {
        if (hasRoom(*manager))
            return *manager;
    }
    // Registered along with the first manager, so that all go with the application object rather
    // than at static destruction.
    if (managers().empty())
        qAddPostRoutine([] { managers().clear(); });
    QNetworkAccessManager& manager = *managers().emplace_back(std::make_unique<QNetworkAccessManager>());
    manager.setProxyFactory(std::make_unique<ProxyUnlessLocal>().release());
    return manager;
}
