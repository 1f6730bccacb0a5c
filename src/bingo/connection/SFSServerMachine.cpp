// The dispatch of a machine's responses, and those of them that concern its bets and its jackpot.
#include "bingo/connection/SFSServer.h"

#include "bingo/connection/BetSteps.h"
#include "bingo/connection/ServerMessages.h"
#include "bingo/machine/MachineRecords.h"
#include "core/diagnostics/QA.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/MachineEvents.h"
#include "core/storage/Storage.h"
#include "core/util/DateText.h"
#include "smartfox/Client.h"

namespace {

/// Some servers send it as a text, some as a number.
qint64 userIdOf(const smartfox::Object& reply)
{
    // A number goes straight to asLong(). Text must parse as a number, so "42" becomes 42, and
    // anything else ends in the DataError below.
    const smartfox::Data& id = reply.get("user_id");
    if (id.type() != smartfox::Type::String)
        return id.asLong();
    if (const std::optional<qint64> number = Value(id.asString()).tryLong())
        return *number;
    throw smartfox::DataError("user_id is not a number");
}

// Throws a DataError that names the key when the text does not parse, so a caller never gets an
// empty date to put in its table.
Value dateOf(const smartfox::Object& reply, const QString& key)
{
    if (const std::optional<QDateTime> date = DateText::parseLocal(reply.getString(key)))
        return Value::record(*date);
    throw smartfox::DataError(key.toStdString() + " is not a date");
}

} // namespace

// Looks the command up in a table that is built on the first call. Several commands may share a
// handler, as the three login names do. For an unknown command, value() gives a null member
// pointer, and the message is dropped without a log entry.
void SFSServer::onExtnResponse(const Event& event)
{
    static const QHash<QString, void (SFSServer::*)(const Object&)> handlers{
        {"respostainiciar", &SFSServer::OnMachineLogin},
        {"respostalogin", &SFSServer::OnMachineLogin},
        {"login", &SFSServer::OnMachineLogin},
        {"atualizaacumulado", &SFSServer::OnJackpotUpdate},
        {"jackpotWin", &SFSServer::OnJackpotWin},
        {"trm.onLogin", &SFSServer::OnTournamentOnLogin},
        {"trm.upcoming", &SFSServer::OnPreTournament},
        {"trm.start", &SFSServer::OnTournamentStart},
        {"trm.update", &SFSServer::OnTournamentUpdate},
        {"trm.preUpdate", &SFSServer::OnTournamentUpdate},
        {"trm.end", &SFSServer::OnTournamentEnd},
        {"trm.tresholdUpdate", &SFSServer::OnTournamentCharge},
        {"getTournamentArena", &SFSServer::OnGetTournamentArena},
        {"join_tournament", &SFSServer::OnJoinTournament},
        {"pre_join_tournament", &SFSServer::OnJoinTournament},
        {"tournament_user_level_up", &SFSServer::OnTournamentUserLevelUp},
    };
    if (const auto handler = handlers.value(event.command))
        ServerMessages::skipIfMalformed("reply " + event.command, [&] { (this->*handler)(event.params); });
}

void SFSServer::OnMachineLogin(const Object& reply)
{
    // These steps supply the rates for GetShowJackpot(), so each login reply can change the shown
    // jackpot even when the pot stays the same.
    m_BetVOs = BetSteps::read(reply);
}

// Builds the event table from a login reply. Optional groups are added only when their key is
// there, while the two minimum bets at the end fall back to 0.
Dict SFSServer::ParseMachineLogin(const Object& reply) const
{
    const Dict table;
    if (reply.contains("machineConfig")) {
        const Object& machine = reply.getObject("machineConfig");
        const BingoMachineConfig config{.ballSpeed = static_cast<float>(machine.getInt("ballSpeed")),
                                        .ballDelay = machine.getFloat("ballDelay")};
        table.set("machineConfig", Value::record(config));
    }
    // The start date stands for the whole group: once it is present, the end date must parse too,
    // or dateOf() throws and no table is returned. Only the minimum bet has a default.
    if (reply.contains("happy_hours_start")) {
        table.set("happy_hour_start_time", dateOf(reply, "happy_hours_start"));
        table.set("happy_hour_end_time", dateOf(reply, "happy_hours_end"));
        table.set("happy_hour_min_bet", reply.getLong("happy_hours_min_bet", 0));
        table.set("happy_hour_machines", Value::record(List<int>(reply.getIntArray("happy_hours_games"))));
    }
    // This amount goes into Storage and not into the table, so the method has a lasting effect
    // although it is const. Without the key the stored amount is left alone.
    if (reply.contains("pigBank"))
        Storage::GetInstance().setPigBankCoins(reply.getDouble("pigBank"));
    table.set("jackpot_min_bet", reply.getInt("jackpot_min_bet", 0));
    table.set("puzzle_min_bet", reply.getLong("puzzle_min_bet", 0));
    table.set("gameID", m_InitiationConfigurations["gameID"]);
    return table;
}

void SFSServer::onError(const Object& reply)
{
    // The whole reply is logged, since the event carries only its message text. GameUIModel
    // listens for that event and passes it on as ServerError.
    QA::LogSFSObject("[SFS OnError] param:", &reply);
    Events::instance().Raise(ServerInternalError{{"message", reply.getString("mensagem", {})}});
}

void SFSServer::OnJackpotUpdate(const Object& reply)
{
    // m_Jackpot holds the pot as the server sends it, and the event carries the figure scaled for
    // the current bet. The pot must be stored first because GetShowJackpot() reads it.
    m_Jackpot = reply.getDouble("acumulado");
    Events::instance().Raise(ServerJackpotUpdateEvent{{"jackpot", GetShowJackpot()}});
}

void SFSServer::OnJackpotWin(const Object& reply)
{
    const qint64 winner = userIdOf(reply);
    // Storage gives the id as text, so the number is turned into text to compare them. Another
    // player's win ends here, before the pot changes or an event is raised.
    if (QString::number(winner) != Storage::GetInstance().UserID())
        return;
    // Set before the table is built, so that "jackpot" below is worked out from this reply's pot.
    // The amount won travels separately.
    m_Jackpot = reply.getDouble("jackpot_double");
    const Dict table{{"user_id", winner},
                     {"jackpot", GetShowJackpot()},
                     {"jackpotWinAmount", reply.getLong("jackpotWin")},
                     {"gameID", m_InitiationConfigurations["gameID"]}};
    if (reply.contains("jackpot_pattern"))
        table.set("jackpot_pattern", reply.getString("jackpot_pattern"));
    Events::instance().Raise(ServerJackpotWinEvent(table));
}

// The argument is not used: the figure comes from the bet in Storage, which must already hold the
// new bet for the event to show it. "switchBet" marks a change of bet, as opposed to a change of
// the pot.
void SFSServer::CallChangeBet(int)
{
    Events::instance().Raise(ServerJackpotUpdateEvent{{"jackpot", GetShowJackpot()}, {"switchBet", true}});
}

void SFSServer::CallRecordLowBalance(int bet, const QString& action)
{
    client().sendExtension("out_of_coins", {{"bet", bet}, {"action", action}});
}

// Scales the pot by the rate of the step nearest to the stored bet. A pot of 1000 with a rate of 2
// shows 2000; if no step is found, it shows 1000.
double SFSServer::GetShowJackpot() const
{
    const std::optional<BetVO> step = GetBetVO(storedBet());
    return step ? m_Jackpot * step->JackpotRate : m_Jackpot;
}

std::optional<BetVO> SFSServer::GetBetVO(double bet) const
{
    return BetSteps::nearest(m_BetVOs, bet);
}

// Bets are kept per room, under GameRoomID(). The jackpot figure and TournamentBet() both read
// this one value.
int SFSServer::storedBet() const
{
    return Storage::GetInstance().GetCurrentBet(GameRoomID());
}
