/*
 * Reads a grant of free games and decides whether it covers a given machine, game, bet or card
 * count. Both Init methods store their own extra first and share initGrant for the rest, where a
 * missing key keeps the earlier value. The queries turn a screen or lobby number into a machine
 * bit and meet in appliesTo.
 */
#include "backend/records/FreeGameVO.h"

namespace {

constexpr int k_GameWithoutFreeGames = 40;

/// The bit of the first, second or third kind of machine.
FreeGameVO::EMachineType bitOfKind(int kind)
{
    // Kinds 1, 2 and 3 give 1, 2 and 4. Any other gives Null, whose bits overlap every nonzero
    // MachineType.
    return kind >= 1 && kind <= 3 ? static_cast<FreeGameVO::EMachineType>(1 << (kind - 1)) : FreeGameVO::Null;
}

} // namespace

void FreeGameVO::InitFreeSpinVO(const Dict& grant)
{
    if (grant.contains("bet_pre"))
        BetPre = grant["bet_pre"].toFloat();
    initGrant(grant, Bingo | Slot);
}

void FreeGameVO::InitFreeCardVO(const Dict& grant)
{
    if (const Value multi = grant.get("multi"); !multi.isNull()) {
        Multi = multi.text();
        MarkList = Multi.split(',');
    }
    initGrant(grant, MultiPlayer);
}

void FreeGameVO::initGrant(const Dict& grant, int anyMachine)
{
    if (grant.contains("machine_type")) {
        const int kind = grant["machine_type"].toInt();
        const bool hasBit = kind >= 1 && kind <= 31;
        // Kind 0 means each machine this sort of grant allows. The range check keeps the shift
        // within an int, and a kind outside it gives 0, which matches no machine.
        MachineType = static_cast<EMachineType>(kind == 0 ? anyMachine : hasBit ? 1 << (kind - 1) : 0);
    }
    if (grant.contains("game_id"))
        GameId = grant["game_id"].text();
    // Split even when the grant names no game, so that the list always follows GameId.
    GameIdList = GameId.split(',');
    if (grant.contains("count"))
        Count = grant["count"].toInt();
}

bool FreeGameVO::SynCount(int count)
{
    return std::exchange(Count, count) != count;
}

FreeGameVO::EMachineType FreeGameVO::InitType(eUIState screen)
{
    return bitOfKind(static_cast<int>(screen));
}

FreeGameVO::EMachineType FreeGameVO::InitType(int lobbyMachineType)
{
    // Lobby numbers start at 0, kinds at 1: lobby number 0 becomes Bingo.
    return bitOfKind(lobbyMachineType + 1);
}

bool FreeGameVO::appliesTo(EMachineType machine, int gameId) const
{
    const bool isListed = GameId == "-1" || GameIdList.contains(QString::number(gameId));
    // The excluded game is refused even if the grant lists it or covers every game.
    return Count >= 1 && (MachineType & machine) != 0 && isListed && gameId != k_GameWithoutFreeGames;
}

bool FreeGameVO::GetFreeStart(EMachineType machine, int gameId) const
{
    return gameId != 0 && appliesTo(machine, gameId);
}

FreeGameVO::SpinStatus FreeGameVO::GetGameSpinStatus(eUIState screen, int gameId, int mark) const
{
    const bool hasFreeGames = appliesTo(InitType(screen), gameId);
    return {hasFreeGames, hasFreeGames && MarkList.contains(QString::number(mark)), Count};
}

bool FreeGameVO::GetGameSpinStart(eUIState screen, int gameId, float bet) const
{
    return bet == BetPre && GetFreeStart(InitType(screen), gameId);
}

bool FreeGameVO::GetLobbyBtnSpinStatus(int lobbyMachineType, int gameId) const
{
    return GetFreeStart(InitType(lobbyMachineType), gameId);
}
