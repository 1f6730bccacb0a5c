/*
 * Binds a server to the IPv4 loopback address and turns a failure into one message.
 */
#include "sandbox/frame/Loopback.h"

#include "sandbox/frame/Failure.h"

#include <QNetworkProxy>
#include <QTcpServer>

namespace sandbox {

void listenOnLoopback(QTcpServer& server, quint16 port, const QString& purpose)
{
    // Without this an application-wide proxy would apply to the listening socket too and could
    // make listen() fail.
    server.setProxy(QNetworkProxy::NoProxy);
    if (server.listen(QHostAddress::LocalHost, port))
        return;
    const bool isBusy = server.serverError() == QAbstractSocket::AddressInUseError;
    const QString problem = isBusy ? "is busy" : "cannot be opened: " + server.errorString();
    fail(QString("the %1 port %2 %3").arg(purpose, QString::number(port), problem));
}

} // namespace sandbox
