/*
 * Drives the client's game connections, for a machine and for the lobby, against a sandboxed
 * server whose zones leave requests unanswered. The fixture keeps the connection in a scene object
 * that pumps it on each fixed step, so time has to be moved on before a message is heard. A test
 * reaches its starting point with connect(), logIn() or ready(), speaks for the server with push()
 * and compares the recorded events, in order, with those expected. The stored coins, chips and
 * last bet from SetUp() return in many of the expected values.
 */
#include "bingo/connection/SFSLobby.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/LobbyEvents.h"
#include "core/events/MachineEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/storage/BalanceLedger.h"
#include "core/storage/Storage.h"
#include "lobby/model/LobbyButtonMoneyData.h"
#include "progression/tournaments/TournamentData.h"
#include "sandbox/frame/Traffic.h"
#include "sandbox/game/GameServer.h"
#include "sandbox/game/Zone.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/Fixtures.h"

namespace {

using smartfox::Object;

/// It answers nothing by itself: the tests speak for it.
struct SilentZone : sandbox::Zone {
    // The room's name has to match the ending of last_bet_Sala7 in the stored user data, where the
    // bet for this machine is looked up.
    explicit SilentZone(const sandbox::ZoneSetup& setup) : Zone(setup) { createRoom({.name = "Sala7"}); }
    void onRequest(const sandbox::Request&) override {}
};
// A machine connection for game 7 comes to this zone and a lobby connection to Generic. connect()
// sets zoneName to the same names, so that zone() and user() look in the right place.
const sandbox::ZoneNamed<SilentZone> machineZone("Zona7");
const sandbox::ZoneNamed<SilentZone> lobbyZone("Generic");

/// A connection of another feature, which answers for the reply timer.
struct WatchedServer : SFSServer {
    using SFSServer::onError;
    using SFSServer::ParseMachineLogin;
    // Each extension response counts as an answer here, whatever its command, so a test can push
    // anything to quiet the timer.
    void onExtnResponse(const Event&) override { acknowledgeResponse(); }
    // Kept for askRoom(), which has no room to name until the join has been heard.
    void onJoinRoom(const Event& event) override { room = event.room; }
    void askRoom() { CallRoomSFS("hello", {}, room); }
    smartfox::RoomPtr room;
};

// Owns the connection and pumps it. The pointer is empty before connect(), and a listener may
// empty it during FixedUpdate(), so it is checked on each step and not used after the pump.
struct ConnectionOwner : Behaviour {
    void onFixedStep() override
    {
        if (server)
            server->FixedUpdate();
    }
    std::unique_ptr<SFSServer> server;
};

Value json(const QByteArray& text)
{
    return Value::fromJson(text).value();
}

class SFSServerTest : public JourneyTest {
protected:
    void SetUp() override
    {
        sandbox();
        start();
        // Later tests rest on these numbers: 16 is the bet that tournament events carry, and 500
        // coins must be untouched after a refused join.
        storage.m_UserDataDictionary =
            json(R"({"user": {"id": "123"}, "score": {"coins": 500, "chips": 9}, "last_bet_Sala7": 16})").asDict();
        owner = Scene::add<ConnectionOwner>(Scene::createObject("owner"));
        // The recorder's list names watched events only. A test interested in other types has to
        // add them before it causes them.
        events.watch<ServerConnectionEvent, ServerConnectionLostEvent, ServerConnectionRetryEvent,
                     ServerConnectionResumeEvent, ServerDelayEvent, ServerResponseEvent, ServerDisconnectEvent,
                     ServerLoginEvent>();
    }

    template <class Server> Server& connect()
    {
        // Replacing the pointer destroys the connection before it, so a test may connect twice,
        // but a reference from the earlier call is then dead.
        owner->server = std::make_unique<Server>();
        owner->server->Init({{"UserID", "123"}, {"gameID", 7}});
        owner->server->Connect({{"ip", "127.0.0.1"}, {"port", sandbox().gamePort()}});
        zoneName = std::is_same_v<Server, SFSLobby> ? "Generic" : "Zona7";
        return static_cast<Server&>(*owner->server);
    }
    template <class Server> Server& logIn()
    {
        Server& server = connect<Server>();
        // A machine counts as logged in once its user is in a room, while the lobby is not
        // expected to join one. Both are read on the server's side, so the round trip that follows
        // gives the client time to hear of it.
        waitUntil("the login", [this] { return user() && (user()->room() || zoneName == "Generic"); });
        roundTrip();
        return server;
    }
    /// Logged in, with nothing heard so far.
    template <class Server> Server& ready()
    {
        Server& server = logIn<Server>();
        events.take();
        return server;
    }
    template <class Event> void await()
    {
        waitUntil("an event", [this] { return events.count<Event>() > 0; });
    }

    sandbox::Zone& zone() { return *sandbox().game().zone(zoneName); }
    sandbox::User* user() { return zone().findUser("123"); }
    void roundTrip() { step(0.2); }
    // Needs a logged-in user: user() gives a null pointer before the login and after the line has
    // closed. The step lets the client take the message in before the test looks at the events.
    void push(const QString& command, const Object& parameters = {})
    {
        user()->send(command, parameters);
        roundTrip();
    }
    void pushJson(const QString& command, const QString& parameters) { push(command, Object::fromJson(parameters)); }

    Storage& storage = Storage::GetInstance();
    Ref<ConnectionOwner> owner;
    EventRecorder events;
    QString zoneName;
};

TEST_F(SFSServerTest, LogsInJoinsItsRoomAndLeaves)
{
    // Leaving without ever having connected must be harmless.
    SFSServer().Disconnect();
    WatchedServer& server = logIn<WatchedServer>();
    EXPECT_EQ(events.take(), "ServerConnectionEvent ServerConnectionEvent");

    server.askRoom();
    roundTrip();
    EXPECT_EQ(sandbox().traffic().extensionRequests("hello").at(0).room, "Sala7");

    server.Disconnect();
    EXPECT_EQ(events.last<ServerDisconnectEvent>()["currentWon"], Value(0.0));
    // A second call raises its own event, hence two in the list. The six seconds then outlast the
    // reply timer of five.
    server.Disconnect();
    step(6);
    EXPECT_EQ(events.take(), "ServerDisconnectEvent ServerDisconnectEvent") << "no loss, and no late reply";
    EXPECT_EQ(user(), nullptr);
}

TEST_F(SFSServerTest, LeavingWhileItConnectsClosesTheLine)
{
    // There is no wait between the two calls, so the line is still being set up when it is given
    // up. The server must not be left holding it.
    connect<SFSServer>().Disconnect();
    step(1);
    EXPECT_EQ(sandbox().game().connectionCount(), 0);
}

TEST_F(SFSServerTest, ALateReplyIsReportedOnceUntilAResponseComes)
{
    SFSServer& server = ready<WatchedServer>();
    server.CallRecordLowBalance(20, "spin");
    step(6);
    // The reply timer runs for five seconds. The arena call made at 6 would be due at 11, but the
    // one at 10 puts that off to 15. Nothing is reported at 14.9, and the 0.2 stepped next brings
    // the event.
    server.CallTournamentArena();
    step(4);
    server.CallTournamentArena();
    step(4.9);
    EXPECT_EQ(events.take(), "") << "the first is not watched, and the third wound the timer up again";
    step(0.2);
    // This call also goes unanswered for longer than five seconds, yet it adds no second event,
    // since a delay has been reported and no response has come since.
    server.CallTournamentArena();
    step(6);
    EXPECT_EQ(events.take(), "ServerDelayEvent");

    // The response makes reporting possible again: the next unanswered call is reported after 5.1
    // seconds.
    push("anything");
    step(6);
    EXPECT_EQ(events.take(), "ServerResponseEvent");
    server.CallTournamentArena();
    step(5.1);
    EXPECT_EQ(events.take(), "ServerDelayEvent");
}

TEST_F(SFSServerTest, ALossIsReportedAndStopsTheReplyTimer)
{
    // The call starts the reply timer, and the step of 6 goes past its five seconds. Only the loss
    // may be heard, so the timer has to stop with the line.
    ready<SFSServer>().CallTournamentArena();
    fault("connection 123 kick");
    step(6);
    EXPECT_EQ(Value(events.last<ServerConnectionLostEvent>()), json(R"({"error": "kick", "is_game_play": true})"));
    EXPECT_EQ(events.take(), "ServerConnectionLostEvent");
}

TEST_F(SFSServerTest, AnUnreachableServerIsALossAndARefusedLoginIsNot)
{
    // The line itself comes up in this case and only the login is turned down, so the connection
    // events are heard but no loss.
    fault("connection 123 refuse");
    connect<SFSServer>();
    step(2);
    EXPECT_EQ(events.take(), "ServerConnectionEvent ServerConnectionEvent");

    fault("down");
    connect<SFSServer>();
    // The owner may answer by dropping the connection, in the midst of its own pump.
    Events::instance().AddListener<ServerConnectionLostEvent>(owner, [this] { owner->server.reset(); });
    await<ServerConnectionLostEvent>();
    EXPECT_EQ(events.last<ServerConnectionLostEvent>()["error"].text(), "Cant connect successfuly");
}

TEST_F(SFSServerTest, ABrokenLineIsRetriedAndResumed)
{
    // Messages are altered on their way: a login gains rs, and a handshake that carries ec loses
    // all its parameters. With both in place, the killed line ends in a retry and a resumption
    // instead of a loss.
    sandbox().traffic().rewriteMessages([](const QString&, smartfox::Message& message) {
        if (message.action == smartfox::Action::Login)
            message.params.put("rs", qint16(20));
        if (message.action == smartfox::Action::Handshake && message.params.contains("ec"))
            message.params = {};
        return true;
    });
    ready<SFSServer>().KillConnection();
    await<ServerConnectionResumeEvent>();
    EXPECT_EQ(events.take(), "ServerConnectionRetryEvent ServerConnectionResumeEvent");
}

TEST_F(SFSServerTest, AFailureWhileLeavingIsReportedAsALoss)
{
    // The error is thrown inside Disconnect(), while it announces the end. It must not reach the
    // caller, and comes out as a loss event instead. The listener belongs to the owner, so it is
    // still there for the lobby connection below.
    Events::instance().AddListener<ServerDisconnectEvent>(owner, [] { throw Error("a listener fails"); });
    ready<SFSServer>().Disconnect();
    EXPECT_EQ(Value(events.last<ServerConnectionLostEvent>()), json(R"({"error": "", "is_game_play": true})"));
    connect<SFSLobby>().Disconnect();
    EXPECT_FALSE(events.last<ServerConnectionLostEvent>()["is_game_play"].toBool());
}

TEST_F(SFSServerTest, OnlyThePlayersOwnLeaguePointsAreAnnounced)
{
    events.watch<ServerUpdateLeaguePoint>();
    ready<SFSServer>();
    sandbox::User& robot = zone().addRobot("9");
    // The robot has to share the player's room for its variables to reach this client at all.
    zone().join(robot, *user()->room());
    user()->setVariables({{"mood", 1}, {"current_win_league_points", 12.5}});
    robot.setVariables({{"current_win_league_points", 99.0}});
    roundTrip();
    EXPECT_EQ(events.count<ServerUpdateLeaguePoint>(), 1);
    EXPECT_EQ(events.last<ServerUpdateLeaguePoint>()["win"].toDouble(), 12.5);
    // One line for each of the two updates: the robot's did arrive, so the single event is due to
    // a choice by user and not to a message that got lost.
    EXPECT_EQ(logged("user changed var: "), 2);
}

TEST_F(SFSServerTest, TheJackpotIsScaledByTheStepNearestToTheStoredBet)
{
    events.watch<ServerJackpotUpdateEvent>();
    SFSServer& server = ready<SFSServer>();
    const auto shown = [this] { return events.last<ServerJackpotUpdateEvent>()["jackpot"].toDouble(); };
    // No bet steps are known yet, so the amount is shown as it came.
    push("atualizaacumulado", {{"acumulado", 1000.0}});
    EXPECT_EQ(shown(), 1000);

    pushJson("respostalogin", R"({"betConfig": [{"bet": 10, "jackpotRate": 0.25}, {"bet": 20, "jackpotRate": 0.5},
                                                {"bet": 50, "jackpotRate": 2}]})");
    // A configuration that is not a list must leave the steps from the message before it in place,
    // as the lookups below rely on them.
    push("login", {{"betConfig", "damaged"}});
    // 14 is 4 away from 10 and 6 away from 20, so it takes 10. 15 lies halfway and goes to the
    // higher step. Bets outside the range take the nearest end: 5 gives 10, and 80 gives 50.
    for (const auto& [bet, nearest] : {std::pair{14, 10}, {15, 20}, {16, 20}, {5, 10}, {80, 50}})
        EXPECT_EQ(server.GetBetVO(bet).value().Value, nearest) << bet;
    // The stored bet of 16 is nearest to step 20 with its rate of 0.5, and 2000 times 0.5 gives
    // 1000.
    push("atualizaacumulado", {{"acumulado", 2000.0}});
    EXPECT_EQ(shown(), 1000);

    // The stored bet decides and not the argument: 50 has the rate 2, so 2000 becomes 4000, where
    // the 10 passed to the call would have given 500. The last amount is kept, so no new push is
    // needed.
    storage.UserData().set("last_bet_Sala7", 50);
    server.CallChangeBet(10);
    EXPECT_EQ(shown(), 4000);
    EXPECT_TRUE(events.last<ServerJackpotUpdateEvent>()["switchBet"].toBool());
    EXPECT_EQ(events.count<ServerResponseEvent>(), 0);
}

TEST_F(SFSServerTest, OnlyThePlayersOwnJackpotWinCounts)
{
    events.watch<ServerJackpotWinEvent>();
    SFSServer& server = ready<SFSServer>();
    // The amount is five thousand million, more than 32 bits hold, so it has to stay a 64-bit
    // number all the way to the event.
    const auto win = [this](const smartfox::Data& winner, double left) {
        push("jackpotWin", {{"user_id", winner}, {"jackpot_double", left}, {"jackpotWin", qint64(5'000'000'000)}});
    };
    // The player's number is recognised both as text and as a number. Another player's number and
    // a text that is no number are passed over.
    win("123", 10);
    win(qint64(123), 20);
    win("124", 30);
    win("nobody", 40);
    EXPECT_EQ(events.count<ServerJackpotWinEvent>(), 2);
    EXPECT_EQ(Value(events.last<ServerJackpotWinEvent>()),
              json(R"({"user_id": 123, "jackpot": 20.0, "jackpotWinAmount": 5000000000, "gameID": 7})"));
    // Still the 20 of the player's second win: the 30 and 40 from the other two messages have not
    // replaced it.
    EXPECT_EQ(server.GetShowJackpot(), 20);
}

TEST_F(SFSServerTest, TournamentPushesBecomeEvents)
{
    events.watch<ServerTournamentOnLogin, ServerTournamentPreEvent, ServerTournamentStartEvent,
                 ServerTournamentUpdateEvent, ServerTournamentEndEvent, ServerTournamentChargeEvent,
                 ServerTournamentUserLevelUp, ServerResponseTournamentArena>();
    ready<SFSServer>();
    Object tournament = Object::fromJson(R"({"tourId": 4, "total_duration": 600, "currentTreshold": 1.5,
        "threshold": 8, "eligible": true, "fromLevel": 2, "toLevel": 9, "pending_round_id": 77, "name": "Gold",
        "mission_id": 3, "tournament_list": [{"name": "Weekly"}]})");
    tournament.put("gameIDs", std::vector<int>{7, 8});
    // Ten commands give nine events. Both trm.update and trm.preUpdate become an update event, and
    // TRM.START gives none, because commands are matched by case.
    for (const char* command : {"trm.onLogin", "trm.upcoming", "trm.start", "trm.update", "trm.preUpdate", "trm.end",
                                "trm.tresholdUpdate", "tournament_user_level_up", "getTournamentArena", "TRM.START"})
        push(command, tournament);

    const Dict standing = events.last<ServerTournamentStartEvent>();
    EXPECT_EQ(standing["tournamentData"].as<std::shared_ptr<TournamentData>>()->ID, 4);
    EXPECT_EQ(standing["gameIDs"].as<List<int>>(), (List<int>{7, 8}));
    // These two hold C++ types and were checked above. Without them the rest can be compared with
    // plain JSON.
    standing.remove("tournamentData");
    standing.remove("gameIDs");
    // The bet is the stored 16, which the server did not send. isGold stays false although the
    // tournament's name is Gold.
    EXPECT_EQ(Value(standing), json(R"({"total_duration": 600, "currentTreshold": 1.5, "threshold": 8.0,
        "eligible": true, "fromLevel": 2, "toLevel": 9, "isGold": false, "bet": 16})"));
    // The mission_id alone adds nothing to the end event. The mission_value appears only when the
    // server sends one, as the last push of this test does.
    EXPECT_EQ(events.last<ServerTournamentEndEvent>().keys(),
              (List<QString>{"tournamentData", "pending_round_id", "tournamentName"}));
    const Value arena = events.last<ServerResponseTournamentArena>()["tournaments"];
    EXPECT_EQ(arena.as<List<TournamentData::TournamentInfo>>().front().Name, "Weekly");
    EXPECT_EQ(events.take(), "ServerTournamentOnLogin ServerTournamentPreEvent ServerTournamentStartEvent "
                             "ServerTournamentUpdateEvent ServerTournamentUpdateEvent ServerTournamentEndEvent "
                             "ServerTournamentChargeEvent ServerTournamentUserLevelUp ServerResponseTournamentArena");

    push("trm.end", tournament.put("mission_value", 6));
    EXPECT_EQ(events.last<ServerTournamentEndEvent>()["mission_value"].toLong(), 6);
}

TEST_F(SFSServerTest, JoiningATournamentChargesOnlyOnSuccess)
{
    events.watch<ServerJoinTournament, ServerUserUpdateEvent>();
    SFSServer& server = ready<SFSServer>();
    // A tournament that is not running yet is joined in advance, with pre_join_tournament, and a
    // running one with join_tournament. The numbers 4 and 5 tell the two requests apart below.
    server.CallJoinTournament(TournamentData(Object{{"tourId", 4}}));
    server.CallJoinTournament(TournamentData(Object{{"tourId", 5}, {"isRunning", true}}));
    // The refusal carries a balance of 1 on purpose: it must not be stored, so the coins stay at
    // 500 and no user update is heard.
    pushJson("pre_join_tournament", R"({"result": false, "message": "full", "balance": 1})");
    EXPECT_EQ(sandbox().traffic().extensionRequests("pre_join_tournament").at(0).params.getInt("tourId"), 4);
    EXPECT_EQ(sandbox().traffic().extensionRequests("join_tournament").at(0).params.getInt("tourId"), 5);
    EXPECT_EQ(Value(events.last<ServerJoinTournament>()), json(R"({"result": false, "message": "full", "bet": 16})"));
    EXPECT_EQ(events.take(), "ServerJoinTournament");
    EXPECT_EQ(storage.Coins(), 500);

    pushJson("join_tournament", R"({"result": true, "balance": 400, "hard_currency": 8})");
    // The balances are announced before the join itself, so a listener to the join finds the new
    // coins and chips in the store.
    EXPECT_EQ(events.take(), "ServerUserUpdateEvent ServerJoinTournament");
    EXPECT_EQ(std::pair(storage.Coins(), storage.Chips()), std::pair(400.0, 8.0));
}

TEST_F(SFSServerTest, ReadsAMachinesSettingsAndItsErrors)
{
    events.watch<ServerInternalError>();
    WatchedServer& server = connect<WatchedServer>();
    // Settings the server leaves out are left out of the result too, which holds just the two
    // given and the game's number.
    EXPECT_EQ(Value(server.ParseMachineLogin({{"jackpot_min_bet", 5}, {"puzzle_min_bet", 6}})),
              json(R"({"jackpot_min_bet": 5, "puzzle_min_bet": 6, "gameID": 7})"));

    const Dict settings = server.ParseMachineLogin({{"machineConfig", Object{{"ballDelay", 0.5f}, {"ballSpeed", 20}}},
                                                    {"happy_hours_start", "2026-12-20 13:00:00"},
                                                    {"happy_hours_end", "2026-12-20 14:30:00"},
                                                    {"happy_hours_games", std::vector<int>{7}},
                                                    {"pigBank", 42.0}});
    EXPECT_EQ(settings["machineConfig"].as<BingoMachineConfig>().ballSpeed, 20);
    EXPECT_EQ(settings["machineConfig"].as<BingoMachineConfig>().ballDelay, 0.5f);
    EXPECT_EQ(settings["happy_hour_end_time"].as<QDateTime>().time(), QTime(14, 30));
    // Reading the settings also writes to the store: the pigBank amount goes there.
    EXPECT_EQ(storage.PigBankCoins(), 42);

    // Called on the class, with no connection involved. The text arrives under mensagem and is
    // passed on as message.
    WatchedServer::onError({{"mensagem", "jammed"}});
    EXPECT_EQ(events.last<ServerInternalError>()["message"].text(), "jammed");
}

TEST_F(SFSServerTest, TheLobbyHearsOfJackpotsAndHasNoReplyTimer)
{
    events.watch<ServerUpdateJackpotInLobby, ServerJackpotUpdateEvent>();
    SFSLobby& lobby = logIn<SFSLobby>();
    EXPECT_EQ(events.take(), "ServerConnectionEvent ServerConnectionEvent ServerLoginEvent");
    lobby.CallJackpotInLobby();
    // On a machine this call would start the reply timer. The six seconds pass without a delay
    // event, as the next list of events shows.
    lobby.CallTournamentArena();
    step(6);
    EXPECT_EQ(sandbox().traffic().extensionRequests("login_lobby").size(), 1u);

    push("atualizaacumulado", {{"acumulado", 1.0}});
    // Game 1 comes twice, with 10 and then 30, and the first amount is the one kept.
    pushJson("lobby_jackpot_update", R"({"jackpot": [{"game_id": 1, "jackpot": 10}, {"game_id": 2, "jackpot": 20},
                                                     {"game_id": 1, "jackpot": 30}]})");
    // Without a list of jackpots the message raises no event, so the list below has a single lobby
    // update.
    push("lobby_jackpot_update");
    EXPECT_TRUE(events.last<ServerUpdateJackpotInLobby>()["jackpots"].as<SFSLobby::Jackpots>() ==
                (SFSLobby::Jackpots{{1, 10}, {2, 20}}));
    EXPECT_EQ(events.take(), "ServerJackpotUpdateEvent ServerUpdateJackpotInLobby") << "a push answers nothing";
    // This one answers the arena call made earlier, so it is heard as a response where the two
    // pushes before it were not.
    push("getTournamentArena");
    EXPECT_EQ(events.take(), "ServerResponseEvent");

    int gameID = 0;
    Events::instance().AddListener<ServerUpdateMachineDataInLobby>(
        owner, [&](const auto& event) { gameID = event.m_MachineListData->m_LobbyButtonDataList.front().m_GameId; });
    // Called directly, and the event is raised before it returns, so gameID can be checked at
    // once. Empty award and price lists are accepted.
    SFSLobby::OnUpdateMachineDataInLobby(
        Object::fromJson(R"({"machine_list": [{"game_id": 3, "award_by_group": [], "card_price_by_group": []}]})"));
    EXPECT_EQ(gameID, 3);
}

// Two requests out on one line, a push between their answers, and a reward paid elsewhere meanwhile: the second
// answer's balance may or may not hold the reward, so the balances stay in doubt.
TEST_F(SFSServerTest, EachRequestOutIsWatchedUntilItsOwnAnswer)
{
    BalanceLedger& ledger = BalanceLedger::instance();
    SFSLobby& lobby = ready<SFSLobby>();
    lobby.CallTournamentArena();
    lobby.CallJoinTournament(TournamentData(Object{{"tourId", 5}, {"isRunning", true}}));
    // This push answers neither request. The next one answers the arena call, which leaves the
    // join as the one still out.
    push("lobby_jackpot_update");
    push("getTournamentArena");
    {
        // The reward opens and closes while the join is still out. The added 100 has to fall
        // inside the scope of Answering, so that it is booked to this exchange.
        BalanceLedger::Exchange reward = BalanceLedger::Exchange::open(true);
        const BalanceLedger::Answering answering(reward);
        storage.setCoins(storage.Coins() + 100);
        reward.close();
    }
    // The reward by itself leaves no doubt, so the doubt found below can only come from the join's
    // answer.
    ASSERT_TRUE(ledger.isSettled());
    user()->send("join_tournament", Object::fromJson(R"({"result": true, "balance": 400, "hard_currency": 9})"));
    waitUntil("the join's answer", [&] { return storage.Coins() == 400; });
    EXPECT_FALSE(ledger.isSettled()) << "the join's balance was taken as newer than the reward";
    // The ledger is a single instance that outlives the test, so its doubt is cleared for whatever
    // runs next.
    ledger.restart();
}

TEST_F(SFSServerTest, TheLobbyEndsQuietlyWhenItsLineFails)
{
    ready<SFSLobby>();
    // The same fault makes a machine report a loss. The lobby reports an ordinary disconnection,
    // marked with isLobby.
    fault("down");
    await<ServerDisconnectEvent>();
    EXPECT_EQ(Value(events.last<ServerDisconnectEvent>()), json(R"({"currentWon": 0, "isLobby": true})"));
    // The server is still down, so this attempt fails from the start. It too ends in a
    // disconnection, with no loss event in the list.
    connect<SFSLobby>();
    step(2);
    EXPECT_EQ(events.take(), "ServerDisconnectEvent ServerConnectionEvent ServerDisconnectEvent");
}

TEST_F(SFSServerTest, TheMachinesUserFollowsTheStore)
{
    SFSBingoImpl server;
    // A reference taken before the store is filled: what it answers below follows each later
    // change of the store.
    const SFSBingoUserVO& player = server.GetUserVO();
    storage.UserData().set("score", json(R"({"level": "3", "coins": "100", "chips": 2, "min_bets": {"3": 2, "4": 8},
                                             "max_bets": {"1": 10, "2": 10, "3": 20, "4": 50}})"));
    // Level 3 allows bets from 2 to 20, so the list begins and ends with these. The level and the
    // coins are stored as text here and still have to be read as numbers.
    EXPECT_EQ(player.BetStepsList(), (List<int>{2, 3, 5, 10, 20}));
    // Having exactly the 100 coins asked for is not low, while 2 chips against 3 is.
    EXPECT_FALSE(player.LowBalance(100));
    EXPECT_TRUE(player.LowChips(3));
    storage.setLevel(4);
    // Level 4 allows 8 to 50: the steps below 8 fall away, 8 itself opens the list, and 50 comes
    // within reach.
    EXPECT_EQ(player.BetStepsList(), (List<int>{8, 10, 20, 50}));
    EXPECT_THROW(server.CallBoatGame("start", 0), Error);
}

} // namespace
