/*
 * Wraps a TCP socket that its owner polls, feeding received bytes to a PacketReader and writing
 * finished packets out.
 */
#include "smartfox/Link.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace smartfox {
namespace {

constexpr qint64 kReadBufferSize = 1 << 20;
constexpr qint64 kMaxUnsent = 16 << 20;

} // namespace

Link::Link(std::unique_ptr<QTcpSocket> socket, int maxBodySize) : m_socket(std::move(socket)), m_reader(maxBodySize)
{
    // The unique_ptr must be the sole owner, since a Qt parent would delete the socket too.
    m_socket->setParent(nullptr);
    m_socket->setReadBufferSize(kReadBufferSize);
    sendWithoutDelay();
}

Link::Link(const QString& host, quint16 port) : m_socket(std::make_unique<QTcpSocket>())
{
    m_socket->setProxy(QNetworkProxy::NoProxy);
    m_socket->setReadBufferSize(kReadBufferSize);
    QObject::connect(m_socket.get(), &QTcpSocket::connected, m_socket.get(), [this] { sendWithoutDelay(); });
    m_socket->connectToHost(host, port);
}

Link::~Link()
{
    // Signals are cut first so that abort() notifies nobody. Unsent data is discarded.
    m_socket->disconnect();
    m_socket->abort();
}

void Link::send(const QByteArray& packet)
{
    if (isClosed())
        return;
    // The backlog is measured before writing, so one packet may take it past the limit; the next
    // send then aborts.
    if (m_socket->bytesToWrite() > kMaxUnsent)
        return m_socket->abort();
    m_socket->write(packet);
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->flush();
}

std::optional<Message> Link::receive()
{
    // Buffered packets go first, and the socket is read only when none is complete. This leaves
    // unread bytes to fill its bounded buffer.
    if (auto message = m_reader.next())
        return message;
    if (m_socket->bytesAvailable() == 0)
        return {};
    m_reader.append(m_socket->readAll());
    return m_reader.next();
}

bool Link::isClosed() const
{
    return m_socket->state() == QAbstractSocket::UnconnectedState;
}

QString Link::errorText() const
{
    return m_socket->errorString();
}

void Link::sendWithoutDelay()
{
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_socket->flush();
}

} // namespace smartfox
