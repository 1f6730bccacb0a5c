/*
 * Builds the player's view on demand and refuses the mini games that a machine has not
 * implemented.
 */
#include "bingo/connection/SFSBingoImpl.h"

#include "core/storage/Storage.h"
#include "engine/base/Error.h"

const SFSBingoUserVO& SFSBingoImpl::GetUserVO()
{
    // Made on the first call and then kept, so the returned reference stays valid as long as this
    // connection lives.
    if (!m_UserVO)
        m_UserVO.emplace(Storage::GetInstance().UserData());
    return *m_UserVO;
}

void SFSBingoImpl::CallBoatGame(const QString&, int)
{
    throw Error("This machine's server does not implement the boat game");
}

void SFSBingoImpl::CallPizzaMiniGame(const QString&, std::optional<int>, std::optional<int>, std::optional<int>)
{
    throw Error("This machine's server does not implement the pizza game");
}
