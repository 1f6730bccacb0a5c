/*
 * Lets machine code send its requests and read the player's state without knowing which connection
 * carries them. The requests return nothing, so an answer has to reach the machine by another way
 * than the call itself. The methods are pure virtual, so an implementation must define even those
 * that its server does not know.
 */
#pragma once

#include "engine/base/List.h"

#include <QString>

#include <optional>

class SFSBingoUserVO;

/// What a single-player machine asks of its server. "EB" stands for an extra ball, and `qtd` is the number of cards.
class IBingoServer {
public:
    virtual ~IBingoServer() = default;

    virtual void CallSpin(int bet, int qtd) = 0;
    virtual void callGetEB() = 0;
    virtual void callEBWithSavings() = 0;
    virtual void callStopEB() = 0;
    virtual void CallRoundOver(int expectedPrize) = 0;
    virtual void callCollectCredits() = 0;
    virtual void callChangeNumbers() = 0;
    virtual void callSimulate(const List<int>& selectedIndex, bool isEBRound) = 0;
    virtual void callResetSimulate() = 0;
    virtual void KillConnection() = 0;
    virtual const SFSBingoUserVO& GetUserVO() = 0;
    virtual void callBonusGameSpin(int bet) = 0;
    virtual void CallSpinWithLuckyCard(int bet, int qtd, int cardID) = 0;
    virtual void callUpdateCPBBuff(const QString& action, int bet) = 0;
    virtual void callSelectNumber(int number) = 0;
    virtual void CallBoatGame(const QString& action, int boatIndex) = 0;
    // An empty optional leaves a value out of the request, which a plain 0 could not express.
    virtual void CallPizzaMiniGame(const QString& action, std::optional<int> toolType, std::optional<int> boxIndex,
                                   std::optional<int> currentBet) = 0;
};
