// The connection's life, and its reply timer.
#include "bingo/connection/SFSServer.h"

#include "bingo/connection/ServerMessages.h"
#include "core/diagnostics/QA.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/MachineEvents.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "smartfox/Client.h"

// Constructor and destructor are defined here because the header only declares smartfox::Client,
// and the unique_ptr needs the whole type to delete it.
SFSServer::SFSServer() = default;
SFSServer::~SFSServer() = default;

// Must come before any use of client(). It binds the handlers as member pointers, so a call
// through them still reaches a subclass's override of a virtual one.
void SFSServer::Init(const Dict& initiationConfigurations)
{
    m_SmartFox = std::make_unique<smartfox::Client>();
    m_InitiationConfigurations = initiationConfigurations;
    m_SmartFox->addLogListener(logLevel, ServerMessages::OnDebugMessage);

    using enum smartfox::EventType;
    const auto bind = [this](smartfox::EventType type, void (SFSServer::*handler)(const Event&)) {
        m_SmartFox->addEventListener(type, std::bind_front(handler, this));
    };
    bind(Connection, &SFSServer::onConnection);
    bind(ConnectionLost, &SFSServer::OnConnectionLost);
    bind(Login, &SFSServer::onLogin);
    bind(LoginError, &SFSServer::OnLoginError);
    bind(RoomJoin, &SFSServer::onJoinRoom);
    // Bound to the wrapper and not to onExtnResponse itself, so that the watch of an answer ends
    // after the dispatch whatever an override does.
    bind(ExtensionResponse, &SFSServer::dispatchResponse);
    bind(ConnectionRetry, &SFSServer::OnConnectionRetry);
    bind(ConnectionResume, &SFSServer::onConnectionResume);
    bind(UserVariablesUpdate, &SFSServer::OnUserVarsUpdate);
    QA::Log("--SFS INIT--");
}

smartfox::Client& SFSServer::client() const
{
    if (!m_SmartFox)
        throw Error("The connection is used before its Init");
    return *m_SmartFox;
}

// With the gameID 7 the zone is "Zona7", and the room below is "Sala7".
QString SFSServer::ZoneID() const
{
    return "Zona" + m_InitiationConfigurations["gameID"].text();
}

QString SFSServer::GameRoomID() const
{
    return "Sala" + m_InitiationConfigurations["gameID"].text();
}

// Needs Init first, or client() throws. Whether the connection came about is learned later, in
// onConnection, when the client's events are processed.
void SFSServer::Connect(const Dict& configuration)
{
    client().connect(configuration["ip"].text(), configuration["port"].toInt());
    Events::instance().Raise(ServerConnectionEvent());
    QA::Log("--SFS CONNECT--");
}

void SFSServer::onConnection(const Event& event)
{
    if (event.success)
        logInToZone(ZoneID());
    else
        reportFailedConnection();
    logConnectionResult(event);
}

// The password is left empty; the user is identified by "UserID" alone. The parameters go along
// with the login for zones that need more.
void SFSServer::logInToZone(const QString& zone, const Object& parameters)
{
    QA::Log("[SFS DEBUG] Connection successful! login sent...");
    client().login(m_InitiationConfigurations["UserID"].text(), {}, zone, parameters);
    Events::instance().Raise(ServerConnectionEvent());
}

void SFSServer::reportFailedConnection()
{
    clearReplyTimer();
    QA::Log("[SFS DEBUG] Cant connect successfuly!");
    Events::instance().Raise(ServerConnectionLostEvent{{"error", "Cant connect successfuly"}, {"is_game_play", true}});
}

void SFSServer::logConnectionResult(const Event& event)
{
    QA::Log("--SFS onConnection (" + Value(event.success).text() + ")--");
}

// The room is joined only after an accepted login. An exception from either step is logged and
// goes no further, so it does not break the event processing that called this handler.
void SFSServer::onLogin(const Event& event)
{
    try {
        if (!acceptLogin(event))
            return;
        client().joinRoom(GameRoomID());
        QA::Log("--SFS OnLogin--");
    } catch (const std::exception& failure) {
        QA::Log(QString("Exception handling login request: ") + failure.what());
    }
}

bool SFSServer::acceptLogin(const Event& event)
{
    if (event.success)
        isUserConnected = true;
    else
        QA::Log("--SFS Login error: " + event.errorMessage);
    return event.success;
}

void SFSServer::OnLoginError(const Event& event)
{
    QA::Log("Login error: " + event.errorMessage);
}

void SFSServer::OnConnectionLost(const Event& event)
{
    // Or the waiting loader would come up over the dialog that reports the loss.
    clearReplyTimer();
    ServerMessages::reportLoss(event.reason);
}

void SFSServer::OnConnectionRetry(const Event&)
{
    Events::instance().Raise(ServerConnectionRetryEvent());
}

void SFSServer::onConnectionResume(const Event&)
{
    Events::instance().Raise(ServerConnectionResumeEvent());
}

void SFSServer::OnUserVarsUpdate(const Event& event)
{
    // Changes to other users' variables arrive here as well and must not count as the player's
    // own.
    if (!event.user->isMe)
        return;
    for (const QString& name : event.changedVariables) {
        Log::message("user changed var: " + name);
        if (name != "current_win_league_points")
            continue;
        // Each variable is handled on its own, so the loop can go on to the remaining names.
        ServerMessages::skipIfMalformed("user variable " + name, [&] {
            Events::instance().Raise(ServerUpdateLeaguePoint{{"win", event.user->variables.getDouble(name)}});
        });
    }
}

void SFSServer::callSFS(const QString& command, const Object& parameters)
{
    CallRoomSFS(command, parameters, nullptr);
}

// Sends first and registers afterwards: if sending throws, no answer is awaited and the timer is
// not armed. The request is noted under the last part of its name, so "game.spin" waits for
// "spin", the form that takeAnswer looks for.
void SFSServer::CallRoomSFS(const QString& command, const Object& parameters, const smartfox::RoomPtr& room)
{
    QA::LogSFSObject("[cmd send] - " + command + ": ", &parameters);
    client().sendExtension(command, parameters, room);
    m_Awaited.sent(command.section('.', -1));
    m_CallInProgress = true;
    ++m_WatchedRequests;
    // Each request restarts the full delay, so with several out the time runs from the latest one.
    m_CurrentTimeout = m_DelayLimit;
}

void SFSServer::FixedUpdate()
{
    // A listener may drop the connection.
    const Owner self(this);
    deliverEvents();
    if (self.alive())
        runReplyTimer();
}

// The guard has to be a named local: it must last until processEvents has run all the handlers.
void SFSServer::deliverEvents()
{
    // Until a response comes, what the server sends may be the answer to what was asked.
    const BalanceLedger::Answering answering = m_Awaited.answering();
    if (m_SmartFox)
        m_SmartFox->processEvents();
}

void SFSServer::runReplyTimer()
{
    if (!m_CallInProgress)
        return;
    m_CurrentTimeout -= Time::k_FixedStep;
    // With a limit of 5 seconds, the event comes on the first fixed step that brings the rest to 0
    // or below. The flag then stays set until the timer is stopped, so later steps do not raise it
    // again.
    if (m_CurrentTimeout <= 0 && !std::exchange(m_isDelay, true))
        Events::instance().Raise(ServerDelayEvent());
}

// Raises no ServerResponseEvent, unlike announceResponse, because here the wait ends without a
// reply.
void SFSServer::clearReplyTimer()
{
    m_CallInProgress = false;
    m_isDelay = false;
    // Unless a response came: a request cut off may have been paid for, and the balances are then asked for.
    m_Awaited.abandonAll();
}

void SFSServer::dispatchResponse(const Event& event)
{
    // A listener may drop the connection.
    const Owner self(this);
    onExtnResponse(event);
    if (self.alive())
        m_Awaited.closeAnswer();
}

// Closes the answer before the event, so what listeners do on ServerResponseEvent no longer counts
// as part of it.
void SFSServer::acknowledgeResponse()
{
    m_Awaited.closeAnswer();
    announceResponse();
}

// The flags are reset before the event is raised. In the other order, a request sent by a listener
// would have its newly armed timer switched off again.
void SFSServer::announceResponse()
{
    m_CallInProgress = false;
    m_isDelay = false;
    Events::instance().Raise(ServerResponseEvent());
}

// The request is given up before the event, since a listener may send a new one, which would then
// be the latest.
void SFSServer::abandonResponse()
{
    m_Awaited.abandonLatest();
    announceResponse();
}

void SFSServer::endExchange(bool isAnswered)
{
    if (isAnswered)
        m_Awaited.closeAnswer();
    else
        m_Awaited.abandonAll();
}

void SFSServer::endUnanswered(const QString& command, bool mayBePaid)
{
    // The flag is inverted on the way: the tracker is told whether the end is certain, not whether
    // a payment may have happened.
    m_Awaited.end(command, !mayBePaid);
}

// Changes state when it finds a match, so call it just once for a response. A second call could
// take off another request of the same name.
bool SFSServer::takeAnswer(const QString& command)
{
    return command == "erro" ? m_Awaited.takeOldest() : m_Awaited.take(command);
}

void SFSServer::KillConnection()
{
    client().killConnection();
}

void SFSServer::Disconnect()
{
    close({{"currentWon", m_CurrentTotalWin}}, true);
}

// Does nothing before Init. The client object is kept after closing, so later calls to client()
// still return it instead of throwing.
void SFSServer::close(const Dict& farewell, bool isGamePlay)
{
    if (!m_SmartFox)
        return;
    clearReplyTimer();
    m_Awaited.clear();
    try {
        // Also while it is still connecting, or that line would stay open with nobody listening.
        m_SmartFox->disconnect();
        m_SmartFox->removeAllEventListeners();
        QA::Log("--SFS DISCONNECT--");
        Events::instance().Raise(ServerDisconnectEvent(farewell));
    } catch (const std::exception& failure) {
        // A failure while closing is reported as a lost connection, so listeners still learn that
        // the line is gone.
        QA::LogError(failure.what());
        Events::instance().Raise(ServerConnectionLostEvent{{"error", ""}, {"is_game_play", isGamePlay}});
    }
}
