#pragma once

#include "engine/base/Value.h"

#include <QStringList>

enum class eUIState;

/// A grant of free spins or free bingo cards, and the games it may be spent in.
class FreeGameVO {
public:
    /// Bits; `Null` has them all.
    enum EMachineType : int { Null = -1, Bingo = 1, Slot = 2, MultiPlayer = 4 };

    struct SpinStatus {
        bool hasFreeGames = false;
        /// Whether that many cards are free.
        bool isMarkFree = false;
        int count = 0;
    };

    void InitFreeSpinVO(const Dict& grant);
    void InitFreeCardVO(const Dict& grant);
    /// Answers whether the count changed.
    bool SynCount(int count);
    void AddCount(int count) { Count += count; }

    static EMachineType InitType(eUIState screen);
    /// For the number of a lobby button's machine type.
    static EMachineType InitType(int lobbyMachineType);
    bool GetFreeStart(EMachineType machine, int gameId) const;
    /// `mark` is the number of cards chosen.
    SpinStatus GetGameSpinStatus(eUIState screen, int gameId, int mark) const;
    bool GetGameSpinStart(eUIState screen, int gameId, float bet) const;
    bool GetLobbyBtnSpinStatus(int lobbyMachineType, int gameId) const;

    /// The bet that free spins apply to.
    float BetPre = 0;
    /// The card counts that free cards apply to.
    QString Multi;
    QStringList MarkList;
    EMachineType MachineType = Null;
    /// "-1" stands for every game.
    QString GameId = "-1";
    QStringList GameIdList;
    int Count = 0;

private:
    void initGrant(const Dict& grant, int anyMachine);
    bool appliesTo(EMachineType machine, int gameId) const;
};
