// The lobby, and the way from it into a game.
#pragma once

#include "core/events/Events.h"

class LobbyButtonMoneyData;

GAME_EVENT(CoinsOnPopupCloseAnimationStarted);
GAME_EVENT(ServerUpdateJackpotInLobby);
GAME_EVENT(SocialPendingRoundFoundEvent);
GAME_EVENT(UIEnterGame);
GAME_EVENT(UIHighlightButtonEvent);
GAME_EVENT(UIInfoButtonClickedEvent);
GAME_EVENT(UILobbyButtonClicked);
GAME_EVENT(UILobbyInitializedEvent);
/// The lobby's side menu slid out (true) or back.
FIELD_EVENT(UISideMenuToggled, bool, open);
FIELD_EVENT(ServerUpdateMachineDataInLobby, std::shared_ptr<LobbyButtonMoneyData>, m_MachineListData);
