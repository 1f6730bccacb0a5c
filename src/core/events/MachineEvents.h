// The single-player machine: bets, spins, balls and jackpots.
#pragma once

#include "core/events/Events.h"

// Bets and jackpots
GAME_EVENT(GBBetChangeEvent);
GAME_EVENT(ServerJackpotUpdateEvent);
GAME_EVENT(ServerJackpotWinEvent);
GAME_EVENT(SocialMachineBetStepsUpdate);
GAME_EVENT(TutorialChangeBetEvent);
GAME_EVENT(UIBetChange);

// Holds the two bets in typed fields. It does not inherit the constructors of `GameEvent`, so it
// is built from two numbers and not from a parameter table.
class AnalyticsBetChange final : public GameEvent {
public:
    // The old bet comes first, and as both are doubles, swapped arguments would still compile.
    // `AnalyticsBetChange(10, 25)` gives `PreviousBet` 10 and `NewBet` 25. An argument left out
    // counts as 0, so a 0 may also mean that no bet was given.
    explicit AnalyticsBetChange(double previousBet = 0, double newBet = 0) : PreviousBet(previousBet), NewBet(newBet) {}

    double PreviousBet;
    double NewBet;
};

// The round
GAME_EVENT(GBStop);
GAME_EVENT(GPCardWinEvent);
GAME_EVENT(GPClickSpin);
GAME_EVENT(ServerChangeNumberEvent);
GAME_EVENT(ServerRoundOverResponseEvent);
GAME_EVENT(ServerSeasideReceiveBuffEvent);
GAME_EVENT(ServerSpinEvent);
GAME_EVENT(ServerUpdateLeaguePoint);
GAME_EVENT(UIPeekMode);
GAME_EVENT(UISpinClicked);
GAME_EVENT(UIStopClicked);

// Balls
GAME_EVENT(GPBallArrivedEvent);
GAME_EVENT(GPBallMoveEvent);
GAME_EVENT(GPLastBallArrivedEvent);
GAME_EVENT(TutorialBallArrivedEvent);
GAME_EVENT(TutorialBallWillMoveEvent);

// Extra balls
GAME_EVENT(GPEBArrivedEvent);
GAME_EVENT(GPExtraBallClicked);
GAME_EVENT(GPExtraBallExpected);
GAME_EVENT(GPMegaBallExpected);
GAME_EVENT(GPNoExtraBallExpected);
GAME_EVENT(GPPenddingEBEvent);
GAME_EVENT(ServerEBErrorEvent);
GAME_EVENT(ServerEBEvent);
GAME_EVENT(UIBuyAllEBClicked);
GAME_EVENT(UIEBCollectClicked);
GAME_EVENT(UIExtraBallSpinClicked);
