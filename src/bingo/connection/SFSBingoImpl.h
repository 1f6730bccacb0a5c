#pragma once

#include "bingo/connection/IBingoServer.h"
#include "bingo/connection/SFSBingoUserVO.h"
#include "bingo/connection/SFSServer.h"
#include "bingo/machine/MachineRecords.h"

/// The base of the single-player machines' connections. Each overrides the requests that its server knows; the others
/// send nothing.
class SFSBingoImpl : public SFSServer, public IBingoServer {
public:
    bool SpinStarted() const { return m_SpinStarted; }
    void setSpinStarted(bool started) { m_SpinStarted = started; }

    void KillConnection() override { SFSServer::KillConnection(); }
    const SFSBingoUserVO& GetUserVO() override;

    void CallSpin(int, int) override {}
    void callGetEB() override {}
    void callEBWithSavings() override {}
    void callStopEB() override {}
    void CallRoundOver(int) override {}
    void callCollectCredits() override {}
    void callChangeNumbers() override {}
    void callSimulate(const List<int>&, bool) override {}
    void callResetSimulate() override {}
    void callBonusGameSpin(int) override {}
    void CallSpinWithLuckyCard(int, int, int) override {}
    void callUpdateCPBBuff(const QString&, int) override {}
    void callSelectNumber(int) override {}

    /// These two throw: only a machine that has the mini game may ask for it.
    void CallBoatGame(const QString&, int) override;
    void CallPizzaMiniGame(const QString&, std::optional<int>, std::optional<int>, std::optional<int>) override;

protected:
    std::optional<BingoMachineConfig> m_MachineConfig;

private:
    std::optional<SFSBingoUserVO> m_UserVO;
    bool m_SpinStarted = false;
};
