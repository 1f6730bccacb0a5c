// The requests and responses of a machine's tournaments.
#include "bingo/connection/SFSServer.h"

#include "core/events/PlayerEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/storage/Storage.h"
#include "core/util/ServerRecords.h"
#include "progression/tournaments/TournamentData.h"

namespace {

// Parses the whole reply into one TournamentData held by a shared pointer, so the event's
// listeners look at the same object and keep it alive as long as they hold it.
Dict::Entry tournamentOf(const smartfox::Object& reply)
{
    return {"tournamentData", Value::record(std::make_shared<TournamentData>(reply))};
}

// The same key is used in the reply and in the event table. A missing number becomes 0, so a
// listener cannot tell "not sent" from a real 0.
Dict::Entry integerOf(const smartfox::Object& reply, const QString& key)
{
    return {key, reply.getInt(key, 0)};
}

Dict::Entry realOf(const smartfox::Object& reply, const QString& key)
{
    return {key, reply.getDouble(key, 0)};
}

} // namespace

void SFSServer::CallTournamentArena()
{
    callSFS("common.getTournamentArena");
}

void SFSServer::CallJoinTournament(const TournamentData& tournament)
{
    // The tournament's state picks the command. Both commands are mapped to OnJoinTournament() in
    // the response table, so the answer is handled alike before and after the start.
    callSFS(tournament.IsRunning ? "join_tournament" : "pre_join_tournament", {{"tourId", tournament.ID}});
}

void SFSServer::CallTournamentUserLevelUp(const TournamentData& tournament)
{
    callSFS("tournament_user_level_up", {{"tourId", tournament.ID}});
}

// Answers with the room's stored bet and does not look at the reply. The result is optional
// because the callers leave "bet" out of their table when it is empty.
std::optional<int> SFSServer::TournamentBet(const Object&) const
{
    return storedBet();
}

// The common table of the login, start and level-up events. Apart from the tournament itself,
// missing fields are tolerated: numbers become 0, flags false, and the list of games empty.
Dict SFSServer::standingOf(const Object& reply) const
{
    // The key is always set, with an empty list when the server sends none, so listeners can read
    // it without asking whether it exists.
    const List<int> gameIDs = reply.contains("gameIDs") ? reply.getIntArray("gameIDs") : std::vector<int>();
    const Dict standing{tournamentOf(reply),
                        {"gameIDs", Value::record(gameIDs)},
                        integerOf(reply, "total_duration"),
                        realOf(reply, "currentTreshold"),
                        realOf(reply, "threshold"),
                        {"eligible", reply.getBool("eligible", false)},
                        integerOf(reply, "fromLevel"),
                        integerOf(reply, "toLevel"),
                        {"isGold", reply.getBool("isGold", false)}};
    if (const std::optional<int> bet = TournamentBet(reply))
        standing.set("bet", *bet);
    return standing;
}

void SFSServer::OnTournamentOnLogin(const Object& reply)
{
    Events::instance().Raise(ServerTournamentOnLogin(standingOf(reply)));
}

void SFSServer::OnTournamentStart(const Object& reply)
{
    Events::instance().Raise(ServerTournamentStartEvent(standingOf(reply)));
}

void SFSServer::OnTournamentUserLevelUp(const Object& reply)
{
    Events::instance().Raise(ServerTournamentUserLevelUp(standingOf(reply)));
}

void SFSServer::OnPreTournament(const Object& reply)
{
    // Its games too, so that a board made before the start can load them.
    const List<int> gameIDs = reply.contains("gameIDs") ? reply.getIntArray("gameIDs") : std::vector<int>();
    // Only the tournament, its duration and its games are passed on here; thresholds, levels and
    // the bet first come with the start event.
    Events::instance().Raise(ServerTournamentPreEvent{
        tournamentOf(reply), integerOf(reply, "total_duration"), {"gameIDs", Value::record(gameIDs)}});
}

// Serves both "trm.update" and "trm.preUpdate". The event does not say which of the two arrived,
// so a listener has to tell from the tournament data.
void SFSServer::OnTournamentUpdate(const Object& reply)
{
    Events::instance().Raise(ServerTournamentUpdateEvent{tournamentOf(reply)});
}

void SFSServer::OnTournamentEnd(const Object& reply)
{
    const Dict table{
        tournamentOf(reply), integerOf(reply, "pending_round_id"), {"tournamentName", reply.getString("name", {})}};
    // The two mission values go together: if either is missing, neither is set, so a listener that
    // finds "mission_id" can rely on "mission_value" as well.
    if (reply.contains("mission_id") && reply.contains("mission_value")) {
        table.set("mission_id", reply.getLong("mission_id"));
        table.set("mission_value", reply.getLong("mission_value"));
    }
    Events::instance().Raise(ServerTournamentEndEvent(table));
}

// Sends just the two figures, without tournament data. The spelling "currentTreshold" is the key
// in the reply and in the event alike; changing it here would turn the figure into 0.
void SFSServer::OnTournamentCharge(const Object& reply)
{
    Events::instance().Raise(ServerTournamentChargeEvent{realOf(reply, "currentTreshold"), realOf(reply, "threshold")});
}

void SFSServer::OnGetTournamentArena(const Object& reply)
{
    // The list is parsed completely before the event is raised, so listeners receive the arena in
    // one piece.
    const auto tournaments = TournamentData::TournamentInfo::ParseSFSObjs(arrayOrEmpty(reply, "tournament_list"));
    Events::instance().Raise(ServerResponseTournamentArena{{"tournaments", Value::record(tournaments)}});
}

void SFSServer::OnJoinTournament(const Object& reply)
{
    const bool hasJoined = reply.getBool("result");
    // The entry is paid whatever else the reply holds, so its balances come first.
    if (hasJoined) {
        // A balance missing from the reply keeps its present value. Both are stored before the
        // event, so that a listener which reads Storage sees the new coins and chips.
        Storage& storage = Storage::GetInstance();
        storage.setCoins(reply.getDouble("balance", storage.Coins()));
        storage.setChips(reply.getDouble("hard_currency", storage.Chips()));
        Events::instance().Raise(ServerUserUpdateEvent{{"isVideoBingo", true}});
    }
    // Only the chosen branch is evaluated, so a refusal needs no tournament data and carries a
    // message instead. If the data of a successful join is malformed, the new balances stay, but
    // ServerJoinTournament is not raised.
    const Dict table{{"result", hasJoined},
                     hasJoined ? tournamentOf(reply) : Dict::Entry{"message", reply.getString("message", {})}};
    if (const std::optional<int> bet = TournamentBet(reply))
        table.set("bet", *bet);
    Events::instance().Raise(ServerJoinTournament(table));
}
