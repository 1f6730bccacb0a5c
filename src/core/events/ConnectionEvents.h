// The state of the connections to the backend and to the game servers.
#pragma once

#include "core/events/Events.h"

// The backend
GAME_EVENT(SocialDelayEvent);
GAME_EVENT(SocialResponseEvent);
GAME_EVENT(SocialStatusEvent);

// The game servers
GAME_EVENT(ServerConnectionEvent);
GAME_EVENT(ServerConnectionLostEvent);
GAME_EVENT(ServerConnectionResumeEvent);
GAME_EVENT(ServerConnectionRetryEvent);
GAME_EVENT(ServerDelayEvent);
GAME_EVENT(ServerDisconnectEvent);
GAME_EVENT(ServerInternalError);
GAME_EVENT(ServerLoginEvent);
GAME_EVENT(ServerResponseEvent);
GAME_EVENT(ServerRoomJoinEvent);
GAME_EVENT(ServerZoneJoinEvent);
