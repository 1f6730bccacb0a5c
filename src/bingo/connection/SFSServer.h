#pragma once

#include "backend/records/BetVO.h"
#include "core/storage/AwaitedAnswers.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "smartfox/Event.h"

#include <QHash>

class TournamentData;
namespace smartfox {
class Client;
}

/// The base of the game-server connections whose requests are watched by a reply timer. As it stands it is the
/// connection of a single-player machine; other zones replace the login and the dispatch of responses.
///
/// The owner calls `Init`, `Connect`, `FixedUpdate` on every fixed step, and `Disconnect`. Whatever the server sends
/// becomes a bus event inside `FixedUpdate`. To connect again, make a new one.
///
/// In the events' tables these keys hold records: "tournamentData" a `std::shared_ptr<TournamentData>`, "tournaments" a
/// `List<TournamentData::TournamentInfo>`, and "gameIDs" a `List<int>`.
class SFSServer : public Tracked {
public:
    static constexpr int VERSION = 1;

    SFSServer();
    virtual ~SFSServer();

    /// Takes "UserID" and, for a machine, "gameID". An override calls this first, and then binds its own events.
    virtual void Init(const Dict& initiationConfigurations);
    /// Takes "ip" and "port".
    void Connect(const Dict& configuration);
    virtual void FixedUpdate();
    virtual void Disconnect();
    /// Breaks the line as a network failure would.
    virtual void KillConnection();

    QString ZoneID() const;
    QString GameRoomID() const;

    // The machine's bet and jackpot
    /// Sends nothing: it announces the jackpot for the bet that is stored by now.
    void CallChangeBet(int bet);
    void CallRecordLowBalance(int bet, const QString& action);
    /// The jackpot, scaled by the stored bet.
    virtual double GetShowJackpot() const;
    virtual double GetCurrentTotalWin() const { return m_CurrentTotalWin; }
    std::optional<BetVO> GetBetVO(double bet) const;

    // Its tournaments
    void CallTournamentArena();
    void CallJoinTournament(const TournamentData& tournament);
    void CallTournamentUserLevelUp(const TournamentData& tournament);

protected:
    using Event = smartfox::Event;
    using Object = smartfox::Object;

    virtual void onConnection(const Event& event);
    virtual void OnConnectionLost(const Event& event);
    virtual void onLogin(const Event& event);
    virtual void OnLoginError(const Event& event);
    virtual void onJoinRoom(const Event&) {}
    /// This one leaves the reply timer running. An override acknowledges the responses that answer a watched request.
    virtual void onExtnResponse(const Event& event);
    virtual void OnConnectionRetry(const Event& event);
    virtual void onConnectionResume(const Event& event);

    virtual void OnMachineLogin(const Object& reply);
    virtual void OnJackpotUpdate(const Object& reply);
    virtual void OnJackpotWin(const Object& reply);
    /// The machine's settings as an event's table: "machineConfig" holds a `BingoMachineConfig`, the happy hour's two
    /// times a `QDateTime` each, and its machines a `List<int>`. Also stores the piggy bank's coins.
    Dict ParseMachineLogin(const Object& reply) const;
    static void onError(const Object& reply);

    /// Throws before `Init`.
    smartfox::Client& client() const;
    /// These two arm the reply timer; a request sent straight through the client is not watched.
    void callSFS(const QString& command, const Object& parameters = {});
    void CallRoomSFS(const QString& command, const Object& parameters, const smartfox::RoomPtr& room);

    // The steps that the handlers above, and their overrides, are made of.
    void logInToZone(const QString& zone, const Object& parameters = {});
    void reportFailedConnection();
    static void logConnectionResult(const Event& event);
    /// Whether the login succeeded.
    bool acceptLogin(const Event& event);
    /// Stops the reply timer and raises `ServerResponseEvent`, once the response has been dispatched.
    void acknowledgeResponse();
    /// The same for a response about to be dispatched: what it writes of the balances is still its own until
    /// `endExchange`.
    void announceResponse();
    /// For the latest request, given up unanswered: the reply timer stops, `ServerResponseEvent` is raised, and since
    /// the request may have been paid all the same, the balances are asked for.
    void abandonResponse();
    /// A watched request, the oldest out of its command, ends without an answer: given up or refused by an error. Only
    /// one given up that `mayBePaid` leaves the balances in doubt.
    void endUnanswered(const QString& command, bool mayBePaid);
    /// Ends what the balances know of the answer taken last (it has been read), or of every watched request out (given
    /// up). The watch of an answer also ends once its response has been dispatched.
    void endExchange(bool isAnswered);
    /// Whether a response answers a watched request still out, the oldest one of its name, which is then taken off: a
    /// request is answered under the last part of its dotted name, and "erro" answers the oldest of any.
    bool takeAnswer(const QString& command);
    /// Whether the reply timer runs, and how many watched requests have been sent: together they tell whether the
    /// timer still waits on a given one.
    bool isAwaitingReply() const { return m_CallInProgress; }
    int watchedRequests() const { return m_WatchedRequests; }
    void deliverEvents();
    /// `farewell` is the table of the disconnect event; `isGamePlay` goes into the report of a failure.
    void close(const Dict& farewell, bool isGamePlay);

    Dict m_InitiationConfigurations;
    smartfox::LogLevel logLevel = smartfox::LogLevel::Error;
    bool isUserConnected = false;
    /// Seconds that a reply may take.
    float m_DelayLimit = 5;
    double m_Jackpot = 0;
    List<BetVO> m_BetVOs;
    double m_CurrentTotalWin = 0;

    /// The player's bet per card that a tournament's events carry as "bet": the stored one of this room's game; none
    /// leaves "bet" out.
    virtual std::optional<int> TournamentBet(const Object& reply) const;

private:
    void runReplyTimer();
    void clearReplyTimer();
    /// Dispatches a response, after which the watch of the request that it answers ends.
    void dispatchResponse(const Event& event);
    void OnUserVarsUpdate(const Event& event);

    int storedBet() const;
    Dict standingOf(const Object& reply) const;
    void OnTournamentOnLogin(const Object& reply);
    void OnPreTournament(const Object& reply);
    void OnTournamentStart(const Object& reply);
    void OnTournamentUpdate(const Object& reply);
    void OnTournamentEnd(const Object& reply);
    void OnTournamentCharge(const Object& reply);
    void OnGetTournamentArena(const Object& reply);
    void OnJoinTournament(const Object& reply);
    void OnTournamentUserLevelUp(const Object& reply);

    std::unique_ptr<smartfox::Client> m_SmartFox;
    bool m_CallInProgress = false;
    int m_WatchedRequests = 0;
    /// The watched requests out, each watched on its own as far as the balances are concerned.
    AwaitedAnswers m_Awaited;
    /// The pending request has been reported as late.
    bool m_isDelay = false;
    float m_CurrentTimeout = 0;
};
