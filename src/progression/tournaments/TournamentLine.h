#pragma once

#include "bingo/connection/SFSServer.h"

#include <QSet>

/// The game-server line to the zone "Tournament". It is quiet: the rooms' loading screen, the session count and the
/// spinners listen to the connection events, so it raises none of them. A lost line is logged and dropped, and the
/// owner opens another.
///
/// Besides the tournament events of its base, a pre-join accepted before the start raises `UITournamentRemind`, and an
/// end that holds a prize marks a pending round for the next return to the lobby.
class TournamentLine : public SFSServer {
public:
    /// Connects to the game server of the settings, and logs in as the stored user.
    void Open();
    bool IsOpen() const { return m_IsOpen; }

    void FixedUpdate() override { deliverEvents(); }
    void Disconnect() override;
    void KillConnection() override { SFSServer::KillConnection(); }

protected:
    void onConnection(const Event& event) override;
    void OnConnectionLost(const Event& event) override;
    void onLogin(const Event& event) override;
    void OnLoginError(const Event& event) override;
    void onExtnResponse(const Event& event) override;
    /// No room stands behind the line: the bet is the stored one of the tournament's first game, if any.
    std::optional<int> TournamentBet(const Object& reply) const override;
    void OnConnectionRetry(const Event&) override {}
    void onConnectionResume(const Event&) override {}

private:
    void remind(const Object& reply);

    bool m_IsOpen = false;
    /// A pre-join sent again is answered again; its reminder is made once.
    QSet<int> m_Reminded;
};
