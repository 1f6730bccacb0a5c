/*
 * Keeps a line to the lobby's zone and turns jackpot updates and machine lists into bus events.
 * Once connected it logs in to that zone, and a successful login is announced without joining a
 * room. A failed or lost connection is logged and closed. A response passes through the base
 * handler first and then the lobby's own command, and a watched request that it answers is
 * acknowledged last.
 */
#include "bingo/connection/SFSLobby.h"

#include "bingo/connection/ServerMessages.h"
#include "core/diagnostics/QA.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/LobbyEvents.h"
#include "engine/base/Error.h"
#include "lobby/model/LobbyButtonMoneyData.h"
#include "smartfox/Client.h"

namespace {

void announceJackpots(const smartfox::Object& reply)
{
    SFSLobby::Jackpots jackpots;
    for (const smartfox::Data& entry : reply.getArray("jackpot")) {
        // The first entry of a game wins; a later one with the same id is ignored.
        if (const int gameID = entry.asObject().getInt("game_id"); !jackpots.contains(gameID))
            jackpots.insert(gameID, entry.asObject().getDouble("jackpot"));
    }
    Events::instance().Raise(ServerUpdateJackpotInLobby{{"jackpots", Value::record(jackpots)}});
}

} // namespace

void SFSLobby::onConnection(const Event& event)
{
    if (event.success) {
        // A fixed zone takes the place of ZoneID(), so the lobby needs no "gameID" in its
        // configuration.
        logInToZone("Generic");
    } else {
        QA::Log("[SFS DEBUG] Cant connect successfuly!");
        QA::Log("--SFS connect failed!--");
        Disconnect();
    }
    logConnectionResult(event);
}

void SFSLobby::OnConnectionLost(const Event& event)
{
    QA::Log("Connection lost; reason: " + event.reason);
    QA::Log("--SFS OnConnectionLost (" + event.reason + ")--");
    Disconnect();
}

void SFSLobby::onLogin(const Event& event)
{
    shielded([&] {
        if (!acceptLogin(event))
            return;
        Events::instance().Raise(ServerLoginEvent());
        QA::Log("--SFS OnLogin--");
    });
}

void SFSLobby::onExtnResponse(const Event& event)
{
    // Only the answer to a request out ends its wait: a push may come while it is out.
    const bool isAnswer = takeAnswer(event.command);
    SFSBingoImpl::onExtnResponse(event);
    QA::LogSFSObject("[cmd rcv] - " + event.command + "param: ", &event.params);
    if (event.command == "lobby_jackpot_update")
        ServerMessages::skipIfMalformed("reply " + event.command, [&] { announceJackpots(event.params); });
    // Comes last, so the jackpot event is raised before ServerResponseEvent.
    if (isAnswer)
        acknowledgeResponse();
}

void SFSLobby::Disconnect()
{
    close({{"currentWon", 0}, {"isLobby", true}}, false);
}

void SFSLobby::CallJackpotInLobby()
{
    // Goes straight through the client instead of callSFS, so the request is not watched and its
    // response is not taken as an answer.
    client().sendExtension("login_lobby");
}

void SFSLobby::OnUpdateMachineDataInLobby(const Object& reply)
{
    const auto machines = std::make_shared<LobbyButtonMoneyData>(reply.getArray("machine_list"));
    Events::instance().Raise(ServerUpdateMachineDataInLobby(machines));
}
