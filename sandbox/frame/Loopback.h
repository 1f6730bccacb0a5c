// Opens the sandbox's ports, which only this machine can reach.
#pragma once

#include <QString>

class QTcpServer;

namespace sandbox {

/// Throws std::runtime_error, naming the port and its `purpose`, when it cannot be had.
void listenOnLoopback(QTcpServer& server, quint16 port, const QString& purpose);

} // namespace sandbox
