/*
 * Carries the tournament line from connecting through login to the replies. Open starts the
 * connection, its success triggers the login to the tournament zone, and each reply goes through
 * the base class before the two commands handled here. A failed connection, a refused login and a
 * lost line all end in Disconnect, which marks the line closed so that its owner can drop it. The
 * ids in m_Reminded link a pre-join to the end of the same tournament.
 */
#include "progression/tournaments/TournamentLine.h"

#include "backend/SocialImpl.h"
#include "backend/records/SettingsVO.h"
#include "bingo/connection/ServerMessages.h"
#include "core/diagnostics/QA.h"
#include "core/events/ProgressionEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "progression/tournaments/TournamentData.h"
#include "smartfox/Client.h"

namespace {

constexpr auto k_Zone = "Tournament";

} // namespace

void TournamentLine::Open()
{
    Init({{"UserID", Storage::GetInstance().UserID()}, {"gameID", 0}});
    const SettingsVO settings;
    client().connect(settings.SFSAddress(), settings.SFSPort());
    // Set once connecting has begun, not after the login, so the line counts as open while it is
    // still waiting for the server.
    m_IsOpen = true;
}

void TournamentLine::onConnection(const Event& event)
{
    if (!event.success) {
        QA::Log("[tournament] the game server cannot be reached");
        return Disconnect();
    }
    client().login(Storage::GetInstance().UserID(), {}, k_Zone);
}

void TournamentLine::OnConnectionLost(const Event& event)
{
    QA::Log("[tournament] the line is lost: " + event.reason);
    Disconnect();
}

void TournamentLine::onLogin(const Event& event)
{
    shielded([&] {
        if (acceptLogin(event))
            QA::Log("[tournament] logged in");
    });
}

void TournamentLine::OnLoginError(const Event& event)
{
    QA::Log("[tournament] login refused: " + event.errorMessage);
    Disconnect();
}

void TournamentLine::onExtnResponse(const Event& event)
{
    // Quietly: nothing on screen waits for this line. The watch of the request answered ends once it is dispatched.
    takeAnswer(event.command);
    SFSServer::onExtnResponse(event);
    if (event.command == "pre_join_tournament")
        ServerMessages::skipIfMalformed("reply " + event.command, [&] { remind(event.params); });
    if (event.command == "trm.end") {
        ServerMessages::skipIfMalformed("reply " + event.command, [&] {
            // A reply without the id reads as 0 and marks nothing.
            if (event.params.getInt("pending_round_id", 0) > 0)
                SocialEngine::backend().HasRoundPending = true;
            // The race comes back under its id: a pre-join of its next run is reminded again.
            m_Reminded.remove(event.params.getInt("tourId", 0));
        });
    }
}

std::optional<int> TournamentLine::TournamentBet(const Object& reply) const
{
    const std::optional<Dict>& login = Storage::GetInstance().m_UserDataDictionary;
    if (!login || !reply.contains("gameIDs") || reply.getIntArray("gameIDs").empty())
        return std::nullopt;
    // The stored bet is looked up by the first game's id: game 12 reads "last_bet_Sala12". A
    // missing or non-numeric entry gives no bet, just as a missing login or an empty game list
    // does.
    return login->get("last_bet_Sala" + QString::number(reply.getIntArray("gameIDs").front())).tryInt();
}

/// An accepted pre-join of a tournament not yet started is remembered, so that the player is called in time.
void TournamentLine::remind(const Object& reply)
{
    // A reply that doesn't say whether the tournament runs counts as not started.
    if (!reply.getBool("result") || reply.getBool("isRunning", false) || m_Reminded.contains(reply.getInt("tourId")))
        return;
    m_Reminded.insert(reply.getInt("tourId"));
    const List<int> games = reply.contains("gameIDs") ? List<int>(reply.getIntArray("gameIDs")) : List<int>();
    if (games.empty())
        return;
    // The reply gives the seconds left until the start, which are added to the present time: at
    // 1000, a start_second of 300 gives 1300.
    const TournamentReminder reminder{.Name = reply.getString("name"),
                                      .GameID = games[0],
                                      .StartTimestamp = float(Time::realNow() + double(reply.getLong("start_second")))};
    Events::instance().Raise(UITournamentRemind{{"add", true}, {"tournament_reminder", Value::record(reminder)}});
}

void TournamentLine::Disconnect()
{
    if (!m_IsOpen)
        return;
    // Cleared before the client is closed, so that a call arriving while it closes returns at
    // once.
    m_IsOpen = false;
    // A join cut off may have been paid all the same.
    endExchange(false);
    try {
        client().disconnect();
        client().removeAllEventListeners();
    } catch (const std::exception& failure) {
        // A failure to close is only logged: the line is already marked closed, so the owner drops
        // it all the same.
        Log::error(QString("[tournament] closing the line: ") + failure.what());
    }
}
