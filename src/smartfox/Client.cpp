/*
 * Runs a session with a game server: it connects, sends requests and turns what arrives into
 * events for listeners. Client is a thin front; Session holds the link, the phase and two queues,
 * one for events and one for log lines. Calls such as connect and send act on the link at once,
 * but only queue what listeners should hear. processEvents drains the queues, reads one message,
 * applies it to the rooms and users, and repeats until nothing is left.
 */
#include "smartfox/Client.h"

#include "smartfox/Errors.h"
#include "smartfox/Link.h"
#include "smartfox/Variables.h"
#include "smartfox/ZoneState.h"

#include <QScopedValueRollback>
#include <deque>
#include <utility>

namespace smartfox {
namespace {

constexpr auto kApiVersion = "1.8.6";
constexpr auto kClientName = "Qt";
constexpr int kNoRoom = -1;

Object withOptional(Object params, const Object& extra)
{
    if (!extra.isEmpty())
        params.put("p", extra);
    return params;
}

} // namespace

class Client::Session {
public:
    enum class Phase { Closed, Connecting, Connected, Resuming };

    Phase phase = Phase::Closed;
    ZoneState state;
    bool isDebugging = false;
    std::vector<std::pair<EventType, Listener>> listeners;
    std::vector<std::pair<LogLevel, LogListener>> logListeners;

    void removeListeners()
    {
        listeners.clear();
        logListeners.clear();
        // Tells a running notify() that its list has been emptied, so that it stops before
        // indexing into it again.
        ++m_listenerGeneration;
    }

    void connect(const QString& host, int port)
    {
        if (phase != Phase::Closed)
            return log(LogLevel::Warn, "Already connected");
        // The phase is set before the port is checked, because end() reports a failed Connection
        // only while Connecting; from Closed it would queue nothing. Port 65535 passes, 65536 and
        // -1 fail.
        phase = Phase::Connecting;
        if (!std::in_range<quint16>(port))
            return end(QString("%1 is not a port").arg(port));
        m_host = host;
        m_port = quint16(port);
        openLink({});
    }

    void disconnect()
    {
        // Clearing first leaves ConnectionLost as the only event. While still connecting, the
        // phase goes to Closed before end(), which then queues nothing, so an abandoned attempt
        // ends without an event.
        m_events.clear();
        if (phase == Phase::Connecting)
            phase = Phase::Closed;
        end("manual");
    }

    /// A server that keeps a lost user's place gets one new line, on which the handshake's token claims it.
    void onLineBroken()
    {
        // While Resuming this test fails, so a second break ends the connection instead of trying
        // again.
        if (phase == Phase::Connected && m_isResumable && state.mySelf()) {
            phase = Phase::Resuming;
            m_events.push_back({.type = EventType::ConnectionRetry});
            openLink({{"rt", m_token}});
        } else {
            end(phase == Phase::Connecting ? m_link->errorText() : "unknown");
        }
    }

    void send(Action action, const Object& params)
    {
        if (phase != Phase::Connected)
            return log(LogLevel::Error, "Not connected: the request is dropped");
        try {
            // A ProtocolError from pack and the size check below end in the same catch, which
            // drops the request and keeps the connection. The limit applies to the bytes as
            // packed.
            const QByteArray packet = pack({action, params}, m_compressAbove);
            if (packet.size() > m_maxMessageSize)
                throw ProtocolError("it is larger than the server accepts");
            m_link->send(packet);
            trace("Sent", action);
        } catch (const ProtocolError& error) {
            log(LogLevel::Error, QString("The request is dropped: ") + error.what());
        }
    }

    RoomPtr joinedRoomOrLog()
    {
        if (!state.lastJoinedRoom())
            log(LogLevel::Error, "No room is joined: the request is dropped");
        return state.lastJoinedRoom();
    }

    void pump()
    {
        // A listener may call processEvents itself; the inner call returns at once and the outer
        // pump goes on with the queues.
        if (m_isPumping)
            return;
        // Reset on an exception too; otherwise one throwing listener would block every later pump.
        const QScopedValueRollback pumping(m_isPumping, true);
        do {
            // The queues are emptied before the next read, so no later message has been applied
            // while an event's listeners run.
            while (!m_logLines.empty() || !m_events.empty())
                deliverNext();
        } while (readNext());
    }

private:
    void openLink(Object handshake)
    {
        m_link = std::make_unique<Link>(m_host, m_port);
        m_link->send(pack({Action::Handshake, handshake.put("api", kApiVersion).put("cl", kClientName)}));
    }

    /// Rooms and users stay as they are until the event is delivered.
    void end(const QString& reason)
    {
        // The phase picks the event: a failed Connection while connecting, ConnectionLost once
        // established, and none when already Closed, so a second call adds nothing.
        if (phase == Phase::Connecting)
            m_events.push_back({.type = EventType::Connection, .success = false, .errorMessage = reason});
        else if (phase != Phase::Closed)
            m_events.push_back({.type = EventType::ConnectionLost, .reason = reason});
        phase = Phase::Closed;
        m_link.reset();
    }

    /// False when there is nothing more to do for now.
    bool readNext()
    {
        if (!m_link)
            return false;
        try {
            // Messages are taken before the link is asked whether it closed, so what arrived ahead
            // of the break is still handled.
            if (const auto message = m_link->receive())
                handle(*message);
            else if (m_link->isClosed())
                onLineBroken();
            else
                return false;
        } catch (const std::runtime_error& error) {
            const QString reason = QString("protocol error: ") + error.what();
            log(LogLevel::Error, reason);
            end(reason);
        }
        // True even when the link has just gone, so that pump delivers the events queued by end()
        // before it stops.
        return true;
    }

    void handle(const Message& message)
    {
        trace("Received", message.action);
        if (phase != Phase::Connected)
            return onHandshake(message);
        if (message.action == Action::Disconnecting)
            return end(reasonText(message.params.getInt("dr", -1)));
        if (message.action == Action::Login && !message.params.contains("ec"))
            m_isResumable = message.params.getInt("rs", 0) > 0;
        std::ranges::move(state.apply(message), std::back_inserter(m_events));
    }

    void onHandshake(const Message& message)
    {
        const Object& params = message.params;
        if (message.action != Action::Handshake)
            throw ProtocolError("the handshake was not answered");
        if (params.contains("ec"))
            return end(phase == Phase::Resuming ? "unknown" : "the server refused the handshake");
        // A resume keeps the rooms, users and limits. A new connection starts empty here, because
        // the ConnectionLost that clears the old state can be dropped undelivered by a disconnect
        // during the next attempt.
        if (phase == Phase::Connecting) {
            state = {};
            m_compressAbove = params.getInt("ct");
            m_maxMessageSize = params.getInt("ms");
        }
        m_token = params.getString("tk", m_token);
        // The type depends on the phase, so the event must be queued before the phase changes.
        m_events.push_back({.type = phase == Phase::Resuming ? EventType::ConnectionResume : EventType::Connection});
        phase = Phase::Connected;
    }

    void deliverNext()
    {
        if (!m_logLines.empty()) {
            const auto [level, text] = takeFirst(m_logLines);
            notify(
                logListeners, [level = level](LogLevel wanted) { return level >= wanted; }, text);
            return;
        }
        // Taken off the queue before the listeners run, because one of them may disconnect, which
        // clears the queue. If one throws, the event is not delivered again.
        const Event event = takeFirst(m_events);
        // Until now the getters still answered from the lost connection; the listeners of this
        // event find the state empty.
        if (event.type == EventType::ConnectionLost)
            state = {};
        notify(
            listeners, [&](EventType wanted) { return event.type == wanted; }, event);
    }

    /// Calls copies, because a listener may remove itself; those added meanwhile hear only what comes later.
    template <class List, class Filter, class Argument>
    void notify(const List& list, Filter wants, const Argument& argument)
    {
        const int generation = m_listenerGeneration;
        // The count is fixed up front: with three listeners, a fourth added by the first is not
        // called this time.
        for (size_t i = 0, count = list.size(); i < count && generation == m_listenerGeneration; ++i) {
            if (wants(list[i].first)) {
                // The copy also stays valid when the listener adds another and the vector moves
                // its elements.
                const auto listener = list[i].second;
                listener(argument);
            }
        }
    }

    template <class T> static T takeFirst(std::deque<T>& queue)
    {
        T first = std::move(queue.front());
        queue.pop_front();
        return first;
    }

    void log(LogLevel level, const QString& text)
    {
        // Without a log listener the line is dropped, and one added later does not hear it.
        if (!logListeners.empty())
            m_logLines.emplace_back(level, text);
    }

    /// Never the parameters: they may hold a password or the session's token.
    void trace(const char* direction, Action action)
    {
        if (isDebugging)
            log(LogLevel::Debug, QString("%1 action %2").arg(direction).arg(int(action)));
    }

    std::unique_ptr<Link> m_link;
    QString m_host;
    quint16 m_port = 0;
    QString m_token;
    bool m_isResumable = false;
    int m_compressAbove = kNeverCompress;
    int m_maxMessageSize = kMaxBodySize;

    std::deque<Event> m_events;
    std::deque<std::pair<LogLevel, QString>> m_logLines;
    int m_listenerGeneration = 0;
    bool m_isPumping = false;
};

Client::Client() : m_session(std::make_shared<Session>()) {}

Client::~Client()
{
    // Removing the listeners first also stops a notify() still running when a listener destroys
    // the client. The ConnectionLost that disconnect may queue then reaches nobody.
    m_session->removeListeners();
    m_session->disconnect();
}

void Client::addEventListener(EventType type, Listener listener)
{
    m_session->listeners.emplace_back(type, std::move(listener));
}

void Client::addLogListener(LogLevel level, LogListener listener)
{
    m_session->logListeners.emplace_back(level, std::move(listener));
}

void Client::removeAllEventListeners()
{
    m_session->removeListeners();
}

void Client::setDebug(bool isOn)
{
    m_session->isDebugging = isOn;
}

void Client::processEvents()
{
    // Only the local copy is used from here, as this client may be gone before pump returns.
    const auto session = m_session;
    session->pump();
}

void Client::connect(const QString& host, int port)
{
    m_session->connect(host, port);
}

void Client::disconnect()
{
    // A Closed session may still hold an undelivered ConnectionLost, which the session's
    // disconnect would clear.
    if (m_session->phase != Session::Phase::Closed)
        m_session->disconnect();
}

void Client::killConnection()
{
    if (isConnected())
        m_session->onLineBroken();
}

bool Client::isConnected() const
{
    return m_session->phase == Session::Phase::Connected;
}

void Client::login(const QString& userName, const QString& password, const QString& zone, const Object& params)
{
    m_session->send(Action::Login, withOptional({{"zn", zone}, {"un", userName}, {"pw", password}}, params));
}

void Client::logout()
{
    m_session->send(Action::Logout, {});
}

void Client::joinRoom(const QString& name)
{
    m_session->send(Action::JoinRoom, {{"n", name}});
}

void Client::leaveRoom()
{
    if (m_session->joinedRoomOrLog())
        m_session->send(Action::LeaveRoom, {});
}

void Client::sendExtension(const QString& command, const Object& params, const RoomPtr& room)
{
    // Unlike the optional parameters of login, p is sent even when empty. Without a room, r is -1.
    m_session->send(Action::Extension, {{"c", command}, {"r", room ? room->id : kNoRoom}, {"p", params}});
}

void Client::sendPublicMessage(const QString& text, const Object& params)
{
    const RoomPtr room = m_session->joinedRoomOrLog();
    if (room && mySelf()) {
        m_session->send(Action::PublicMessage,
                        withOptional({{"t", qint8(0)}, {"r", room->id}, {"u", mySelf()->id}, {"m", text}}, params));
    }
}

void Client::setUserVariables(const Object& values)
{
    m_session->send(Action::UserVariables, {{"vl", variableRecords(values, VariableOwner::User)}});
}

void Client::setRoomVariables(const Object& values)
{
    if (const RoomPtr room = m_session->joinedRoomOrLog())
        m_session->send(Action::RoomVariables, {{"vl", variableRecords(values, VariableOwner::Room)}, {"r", room->id}});
}

void Client::ping()
{
    m_session->send(Action::Ping, {});
}

UserPtr Client::mySelf() const
{
    return m_session->state.mySelf();
}

UserPtr Client::userById(int id) const
{
    return m_session->state.userById(id);
}

RoomPtr Client::lastJoinedRoom() const
{
    return m_session->state.lastJoinedRoom();
}

RoomPtr Client::roomById(int id) const
{
    return m_session->state.roomById(id);
}

RoomPtr Client::roomByName(const QString& name) const
{
    return m_session->state.roomByName(name);
}

std::vector<RoomPtr> Client::roomList() const
{
    return m_session->state.rooms();
}

QString Client::currentZone() const
{
    return m_session->state.zone();
}

} // namespace smartfox
