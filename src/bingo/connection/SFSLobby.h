#pragma once

#include "bingo/connection/SFSBingoImpl.h"

#include <QMap>

/// The connection that tells the lobby of the machines' jackpots. The lobby can do without it, so it has no reply timer
/// and ends quietly when the line fails.
class SFSLobby : public SFSBingoImpl {
public:
    /// By game id. It is what "jackpots" of `ServerUpdateJackpotInLobby` holds.
    using Jackpots = QMap<int, double>;

    void FixedUpdate() override { deliverEvents(); }
    void Disconnect() override;

    void CallJackpotInLobby();
    static void OnUpdateMachineDataInLobby(const Object& reply);

protected:
    void onConnection(const Event& event) override;
    void OnConnectionLost(const Event& event) override;
    void onLogin(const Event& event) override;
    void onExtnResponse(const Event& event) override;
};
