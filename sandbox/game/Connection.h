// One client's connection to the game server, from the handshake to its end.
#pragma once

#include "smartfox/Errors.h"
#include "smartfox/Link.h"

#include <QObject>

#include <functional>

namespace sandbox {

class Sandbox;
class User;
class Zone;

smartfox::Message refusalMessage(smartfox::Action action, smartfox::ErrorCode code, const QStringList& details);

class Connection {
public:
    Connection(Sandbox& sandbox, std::unique_ptr<QTcpSocket> socket);

    /// Empty while nobody is logged in.
    QString userName() const;
    void attach(Zone& zone, User& user);

    void send(smartfox::Message message);
    void sendBytes(const QByteArray& bytes);
    /// Says why, then closes.
    void kick();
    void close();
    /// Runs `work`, throws away whatever it sends, and closes: the client never hears what was done.
    void closeUnanswered(const std::function<void()>& work);
    /// Closed, with nothing left to send.
    bool isFinished() const { return m_isClosed && m_link.isClosed(); }

    /// A silent connection is like a line that has stalled: both directions wait, and nothing is lost.
    void updateSilence();

private:
    void readMessages();
    void handle(const smartfox::Message& message);
    void shakeHands(const smartfox::Object& request);
    void logIn(const smartfox::Object& request);
    void logOut();

    Sandbox& m_sandbox;
    smartfox::Link m_link;
    Zone* m_zone = nullptr;
    User* m_user = nullptr;
    bool m_hasShakenHands = false;
    bool m_isClosed = false;
    bool m_isSilent = false;
    QByteArray m_withheld;
    /// Ends the socket's signals, queued ones too, when the connection is destroyed.
    QObject m_receiver;
};

} // namespace sandbox
