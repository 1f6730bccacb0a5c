// One TCP connection that carries messages, for either end.
#pragma once

#include "smartfox/Packet.h"

#include <memory>

class QTcpSocket;

namespace smartfox {

/// It calls nobody back: its owner polls it, so it can be destroyed at any moment. Packets are decoded as they are
/// asked for, and a peer that sends faster than that is held back by TCP.
class Link {
public:
    /// Takes over an accepted socket.
    Link(std::unique_ptr<QTcpSocket> socket, int maxBodySize);
    /// Starts connecting. What is sent meanwhile leaves once the connection stands.
    Link(const QString& host, quint16 port);
    ~Link();

    /// Leaves at once, with no wait for more to send. A peer that has stopped reading is cut off in the end.
    void send(const QByteArray& packet);
    /// Throws ProtocolError.
    std::optional<Message> receive();
    /// The connection failed or ended. What arrived before that can still be received.
    bool isClosed() const;
    QString errorText() const;
    QTcpSocket& socket() { return *m_socket; }

private:
    void sendWithoutDelay();

    std::unique_ptr<QTcpSocket> m_socket;
    PacketReader m_reader;
};

} // namespace smartfox
