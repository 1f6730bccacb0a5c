// The connection's life, and the notifications that concern it and the room's users.
#include "rooms/connection/SFSMultiplayerServer.h"

#include "backend/records/SettingsVO.h"
#include "bingo/connection/ServerMessages.h"
#include "core/diagnostics/QA.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/RoomEvents.h"
#include "core/root/SocialEngine.h"
#include "core/util/Malformed.h"
#include "rooms/connection/VariableConfig.h"
#include "smartfox/Client.h"
#include "ui/popups/PopupManager.h"

// Creates the client and ties its events to the handlers, but opens no connection; `Connect` does
// that.
SFSMultiplayerServer::SFSMultiplayerServer(QString userID, int gameID)
    : m_SmartFox(std::make_unique<smartfox::Client>()), m_UserID(std::move(userID)), m_GameID(gameID)
{
    using enum smartfox::EventType;
    using Self = SFSMultiplayerServer;
    // `OnUserEnterRoom` is not in this table, so it runs only when called directly.
    const std::pair<smartfox::EventType, void (Self::*)(const Event&)> listeners[] = {
        {Connection, &Self::OnConnection},
        {ConnectionLost, &Self::OnConnectionLost},
        {Login, &Self::OnLogin},
        {LoginError, &Self::OnLoginError},
        {RoomJoin, &Self::OnRoomJoin},
        {RoomJoinError, &Self::OnRoomJoinError},
        {RoomAdd, &Self::OnRoomAdded},
        {ExtensionResponse, &Self::OnExtnResponse},
        {RoomVariablesUpdate, &Self::OnRoomVarsUpdate},
        {UserVariablesUpdate, &Self::OnUserVarUpdate},
        {PublicMessage, &Self::OnPublicMessage},
        {UserCountChange, &Self::OnUserCountChange},
        {UserExitRoom, &Self::OnUserExitRoom},
    };
    m_SmartFox->addLogListener(smartfox::LogLevel::Debug, ServerMessages::OnDebugMessage);
    // Each listener holds a bare `this`. The client belongs to this object, so the listeners go
    // when it does.
    for (const auto& [type, listener] : listeners)
        m_SmartFox->addEventListener(type, std::bind_front(listener, this));
    QA::Log("--SFSMULTIPLAYER INIT--");
}

// Defined here because `std::unique_ptr` needs the full `smartfox::Client` to delete it, and the
// header only declares that class.
SFSMultiplayerServer::~SFSMultiplayerServer() = default;

smartfox::Client& SFSMultiplayerServer::client() const
{
    // The pointer is empty after `Disconnect`, and from then on whatever goes through here throws
    // instead of following a null pointer.
    if (!m_SmartFox)
        throw Error("the room connection is closed");
    return *m_SmartFox;
}

void SFSMultiplayerServer::Connect(const Dict& configuration)
{
    // Kept for later: the login that needs the zone is sent from `OnConnection`.
    m_Zone = configuration["zone"].text();
    client().setDebug(true);
    client().connect(configuration["ip"].text(), configuration["port"].toInt());
    QA::Log("--SFS CONNECT--");
    // Raised as soon as the connection has been asked for; `OnConnection` raises the same event
    // again when it succeeds.
    Events::instance().Raise(ServerConnectionEvent());
}

void SFSMultiplayerServer::ConnectToZone(const QString& zone)
{
    const SettingsVO settings;
    Connect({{"zone", zone}, {"ip", settings.SFSAddress()}, {"port", settings.SFSPort()}});
}

void SFSMultiplayerServer::Update()
{
    // Until the responses come, what the server sends may be the answers to what was asked.
    const BalanceLedger::Answering answering = m_Awaited.answering();
    if (m_SmartFox)
        m_SmartFox->processEvents();
}

void SFSMultiplayerServer::Disconnect()
{
    // The order matters. `disconnect` and `RemoveAllListeners` both go through `client()`, so the
    // client can be released only after them. A second call throws for the same reason.
    dropExchange();
    client().disconnect();
    RemoveAllListeners();
    m_SmartFox.reset();
    QA::Log("--SFS DISCONNECT--");
    Events::instance().Raise(ServerDisconnectEvent());
}

void SFSMultiplayerServer::RemoveAllListeners()
{
    client().removeAllEventListeners();
}

void SFSMultiplayerServer::OnConnection(const Event& event)
{
    if (event.success) {
        client().login(m_UserID, {}, m_Zone);
        Events::instance().Raise(ServerConnectionEvent());
        return;
    }
    // A failed attempt is not repeated. The listeners are taken off, and the player is sent back
    // to the lobby with the popups closed.
    RemoveAllListeners();
    QA::LogError("Connection failed; is the server running at all?");
    PopupManager::GetInstance()->CloseAll();
    SocialEngine::instance->loadView(SocialEngine::VIEW_LOBBY);
}

void SFSMultiplayerServer::OnConnectionLost(const Event& event)
{
    // Or the room, waiting for a ball, would report the same loss again.
    m_IsPlaying = false;
    // Answers to the requests still out can no longer come. The client object stays, unlike in
    // `Disconnect`, so `client()` does not throw yet.
    dropExchange();
    ServerMessages::reportLoss(event.reason, {{"machine_type", "Multiplayer"}});
}

void SFSMultiplayerServer::OnLogin(const Event&)
{
    Events::instance().Raise(ServerLoginEvent());
    QA::Log("login success");
    SetSelfCameraDataToUserVar();
    // For game 7 the room is "Multi7". If the client knows no room of that name, no join is asked
    // for here.
    if (const QString room = "Multi" + QString::number(m_GameID); client().roomByName(room))
        CallJoinRoom(room);
}

void SFSMultiplayerServer::OnLoginError(const Event& event)
{
    // Ends the connection but keeps the client object, which `Disconnect` releases.
    client().disconnect();
    RemoveAllListeners();
    QA::Log("Login failed: " + event.errorMessage);
}

void SFSMultiplayerServer::OnRoomJoin(const Event& event)
{
    // Stored before the check, so a join event without a room also clears the room remembered from
    // before.
    m_LastJoinedRoom = event.room;
    if (!event.room)
        return;
    ServerMessages::skipIfMalformed("room", [this, &variables = event.room->variables] {
        Events::instance().Raise(
            MultiplayerCountBingo{{"bingo_count", variables.getInt(VariableConfig::TOTAL_BINGO, 0)}});
        // Taken from the room's variables at the join, so that a player who comes in the middle of
        // a round counts as playing at once, without waiting for an update.
        m_IsPlaying = variables.getString(VariableConfig::GAME_STATE_VARIABLE, {}) == VariableConfig::GAME_PLAYING;
        raiseCardCount(variables);
    });
}

void SFSMultiplayerServer::OnRoomJoinError(const Event& event)
{
    QA::Log("Room join failed: " + event.errorMessage);
}

void SFSMultiplayerServer::OnRoomAdded(const Event& event)
{
    QA::Log("A new Room was added: " + event.room->toString());
}

void SFSMultiplayerServer::OnUserCountChange(const Event& event)
{
    QA::Log("User count changed: " + event.room->toString());
}

void SFSMultiplayerServer::OnUserEnterRoom(const Event& event)
{
    // The event must carry a user, since it is dereferenced as it is.
    Events::instance().Raise(MultiplayerUserEnterGame(UserInfoVo(*event.user)));
}

void SFSMultiplayerServer::OnUserExitRoom(const Event& event)
{
    // "userID" is the user's name because `OnConnection` logs in with the player's ID as the name;
    // "id" is the number SmartFox gives the user.
    Events::instance().Raise(MultiplayerUserExitGame{{"id", event.user->id}, {"userID", event.user->name}});
}

void SFSMultiplayerServer::OnPublicMessage(const Event& event)
{
    // A message without a user has no sender to show and is dropped.
    if (!event.user)
        return;
    // The player's own line was shown when it was sent.
    if (event.user->isMe)
        return QA::Log("I said " + event.message);
    QA::Log("User " + event.user->name + " said: " + event.message);
    // `ChatView` listens for this event and makes an entry of it.
    Events::instance().Raise(ReceiveChatMessage(UserInfoVo(*event.user), event.message));
}
