// Tournaments, the trophy ladder, missions and puzzles.
#pragma once

#include "core/events/Events.h"
#include "engine/base/Math.h"

// Tournaments
GAME_EVENT(ServerJoinTournament);
GAME_EVENT(ServerResponseTournamentArena);
GAME_EVENT(ServerTournamentChargeEvent);
GAME_EVENT(ServerTournamentEndEvent);
GAME_EVENT(ServerTournamentOnLogin);
GAME_EVENT(ServerTournamentPreEvent);
GAME_EVENT(ServerTournamentStartEvent);
GAME_EVENT(ServerTournamentUpdateEvent);
GAME_EVENT(ServerTournamentUserLevelUp);
GAME_EVENT(SocialTournamentHistoryEvent);
GAME_EVENT(UIClickJoinTournament);
GAME_EVENT(UIGetTournamentArenaData);
GAME_EVENT(UILoadTournamentArena);
GAME_EVENT(UITournamentButtonClicked);
GAME_EVENT(UITournamentCenterClick);
GAME_EVENT(UITournamentRemind);
GAME_EVENT(UITournamentReminderOnDestory);
GAME_EVENT(UpdateTournamentOnUserLevelUp);

// The ladder
FIELD_EVENT(OnClickRankBonusCollect, QString, m_LadderBonusId);
// Carries the same field as the click event above but is a type of its own, so a listener for one
// is not called for the other.
FIELD_EVENT(OnServerRankBonusCollect, QString, m_LadderBonusId);
// `Vec2` is what this header needs `engine/base/Math.h` for. The type does not say which
// coordinate space the position is in, so the sender and the listener must agree on it.
FIELD_EVENT(UIOnCollectBonusShowEffect, Vec2, m_Pos);
FIELD_EVENT(UIOnTrophyEffectStart, int, m_AddTrophy);

// Missions, puzzles and the first gift
GAME_EVENT(PuzzleAddPieceEvent);
GAME_EVENT(SocialOnCollectWeeklyReward);
GAME_EVENT(UIOnInitialGift);
