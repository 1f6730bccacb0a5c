// The clubs: their protocol and their screens.
#pragma once

#include "core/events/Events.h"

// Finding, joining and running a club
GAME_EVENT(ClientCheckJoinClubRequest);
GAME_EVENT(ServerChangeMindEvent);
GAME_EVENT(ServerCheckRequestEvent);
GAME_EVENT(ServerConfirmRequestEvent);
GAME_EVENT(ServerCreateClubEvent);
GAME_EVENT(ServerDonationEvent);
GAME_EVENT(ServerExitClubEvent);
GAME_EVENT(ServerGetClubList);
GAME_EVENT(ServerGetMembersEvent);
GAME_EVENT(ServerJoinClubEvent);
GAME_EVENT(ServerKickMemberEvent);
GAME_EVENT(ServerRoomUpdateEvent);
GAME_EVENT(ServerSearchClubEvent);
GAME_EVENT(ServerUpdateClubEvent);
GAME_EVENT(UIOnGetDonationNextTime);
GAME_EVENT(UserEnterRoom);
GAME_EVENT(UserExitRoom);

// Chat
GAME_EVENT(ClientCollectActivityMessage);
GAME_EVENT(ServerClubTimelyChatMessage);
GAME_EVENT(ServerCollectActivityMessage);
GAME_EVENT(ShowScrollTips);
GAME_EVENT(UIOnOpenClubChatView);
GAME_EVENT(UISetUserImage);

// Icons and emotions
GAME_EVENT(OnBuyClubEmotionSuccess);
GAME_EVENT(OnBuyClubIconSuccess);
GAME_EVENT(UIBuyClubEmotion);
GAME_EVENT(UIBuyClubIcon);
GAME_EVENT(UIOpenSettingSymbol);
GAME_EVENT(UISelectClubIcon);

// Seasons
GAME_EVENT(ClientUpdateSeasonInfo);
GAME_EVENT(OpenSeasonUI);
GAME_EVENT(ServerUpdateSeasonInfo);
