/*
 * Speaks the game protocol with one client. Arriving data leads to readMessages, which takes whole
 * messages off the link and gives them to handle; that insists on the handshake first, answers
 * handshake, login and ping here, and passes the rest to the user's zone. What goes out runs
 * through sendBytes, which holds it back while the connection is silent. A kick, a broken line and
 * a protocol error all end in close, which also logs the user out.
 */
#include "sandbox/game/Connection.h"

#include "sandbox/frame/Faults.h"
#include "sandbox/frame/Traffic.h"
#include "sandbox/game/GameServer.h"
#include "sandbox/game/Zone.h"

#include <QTcpSocket>
#include <QUuid>
#include <utility>

namespace sandbox {
namespace {

using smartfox::ErrorCode;
using Kind = smartfox::Action;

// The client is told both numbers in the handshake.
constexpr int kCompressAbove = 1024;
constexpr int kMaxMessageSize = 500000;

} // namespace

smartfox::Message refusalMessage(smartfox::Action action, ErrorCode code, const QStringList& details)
{
    return {action, {{"ec", qint16(code)}, {"ep", details}}};
}

Connection::Connection(Sandbox& sandbox, std::unique_ptr<QTcpSocket> socket)
    : m_sandbox(sandbox), m_link(std::move(socket), kMaxMessageSize)
{
    QObject::connect(&m_link.socket(), &QTcpSocket::readyRead, &m_receiver, [this] { readMessages(); });
    // Queued, because a write can find the line broken while a zone is walking its users.
    QObject::connect(
        &m_link.socket(), &QTcpSocket::disconnected, &m_receiver, [this] { close(); }, Qt::QueuedConnection);
    updateSilence();
}

QString Connection::userName() const
{
    return m_user ? m_user->name() : QString();
}

void Connection::attach(Zone& zone, User& user)
{
    m_zone = &zone;
    m_user = &user;
}

void Connection::send(smartfox::Message message)
{
    // A rewrite may change the message or stop it altogether. Bytes given to sendBytes directly
    // skip this step.
    if (m_sandbox.traffic().applyRewrites(userName(), message))
        sendBytes(pack(message, kCompressAbove));
}

void Connection::sendBytes(const QByteArray& bytes)
{
    if (m_isSilent)
        m_withheld += bytes;
    else if (!m_isClosed)
        m_link.send(bytes);
}

void Connection::kick()
{
    send({Kind::Disconnecting, {{"dr", qint8(smartfox::DisconnectReason::Kick)}}});
    close();
}

void Connection::close()
{
    // The flag is set before anything else, so the disconnected signal that follows from closing
    // finds the work done, and the user is logged out once.
    if (std::exchange(m_isClosed, true))
        return;
    m_link.socket().disconnectFromHost();
    guarded("closing a connection", [this] { logOut(); });
}

void Connection::closeUnanswered(const std::function<void()>& work)
{
    // Silence is borrowed here to catch what the work sends. Clearing also drops anything held
    // back earlier, which the closing connection could not deliver anyway.
    const bool wasSilent = std::exchange(m_isSilent, true);
    work();
    m_withheld.clear();
    m_isSilent = wasSilent;
    close();
}

void Connection::updateSilence()
{
    const bool wasSilent = m_isSilent;
    // Asked again under the current user name, which is why logIn calls this once a user may be
    // attached.
    m_isSilent = m_sandbox.faults().take(Fault::Target::Connection, userName(), Fault::Effect::Silence).has_value();
    if (wasSilent && !m_isSilent) {
        // The held bytes go first, to keep the answers in order. Reading must then be started by
        // hand, because readyRead does not come again for data that has already arrived.
        sendBytes(std::exchange(m_withheld, {}));
        readMessages();
    }
}

/// A client that breaks the protocol loses its connection.
void Connection::readMessages()
{
    try {
        // Both flags are tested before each message, as handling the last one may have closed or
        // silenced the connection.
        while (!m_isClosed && !m_isSilent) {
            const auto message = m_link.receive();
            if (!message)
                return;
            handle(*message);
        }
    } catch (const std::exception& error) {
        qInfo("sandbox: closing a game connection: %s", error.what());
        close();
    }
}

void Connection::handle(const smartfox::Message& message)
{
    if (!m_hasShakenHands && message.action != Kind::Handshake)
        throw smartfox::ProtocolError("the handshake must come first");
    switch (message.action) {
    case Kind::Handshake: return shakeHands(message.params);
    case Kind::Login: return logIn(message.params);
    case Kind::Ping: return send({Kind::Ping, {}});
    default: break;
    }
    // Without a login there is no zone to ask, so the message is ignored and the connection stays
    // open.
    if (!m_user)
        return;
    if (message.action != Kind::Logout)
        return m_zone->receive(*m_user, message);
    const QString zoneName = m_zone->name();
    logOut();
    send({Kind::Logout, {{"zn", zoneName}}});
}

void Connection::shakeHands(const Object& request)
{
    // No place is kept for a user whose line broke, so there is none to claim.
    if (request.contains("rt"))
        return send(refusalMessage(Kind::Handshake, ErrorCode::Refused, {"the session has ended"}));
    m_hasShakenHands = true;
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    send({Kind::Handshake, {{"ct", kCompressAbove}, {"ms", kMaxMessageSize}, {"tk", token}}});
}

void Connection::logIn(const Object& request)
{
    if (m_user)
        return send(refusalMessage(Kind::Login, ErrorCode::AlreadyLoggedIn, {userName(), m_zone->name()}));
    const QString& zoneName = request.getString("zn");
    Zone* zone = nullptr;
    guarded("starting the zone " + zoneName, [&] { zone = m_sandbox.game().zone(zoneName); });
    if (!zone)
        return send(refusalMessage(Kind::Login, ErrorCode::UnknownZone, {zoneName}));
    if (m_sandbox.faults().take(Fault::Target::Connection, request.getString("un"), Fault::Effect::Refuse))
        return send(refusalMessage(Kind::Login, ErrorCode::Refused, {"refused"}));
    zone->logIn(*this, request);
    updateSilence();
}

void Connection::logOut()
{
    // The user is cleared before the zone is told, so a second call does nothing.
    if (User* user = std::exchange(m_user, nullptr))
        m_zone->logOut(*user);
}

} // namespace sandbox
