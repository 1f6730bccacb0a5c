/*
 * Tests tournaments at the level of events: a recorder watches the server's answers, a join is
 * raised as the event itself, and the results are read from the payloads, the reminders and the
 * player's balance. The later tests put a prize into the player's record and follow its popup
 * through collecting and sharing. A test names the events it watches before the player arrives,
 * because the coming tournament is announced on arrival.
 */
#include "core/events/ConnectionEvents.h"
#include "core/events/ProgressionEvents.h"
#include "progression/tournaments/TournamentData.h"
#include "progression/tournaments/TournamentManager.h"
#include "sandbox/economy/HeldRewards.h"
#include "tests/lobby/LobbyTest.h"

namespace {

using sandbox::Player;
using Tournament::TournamentManager;

class TournamentJourney : public LobbyTest {
protected:
    // Needs ServerTournamentPreEvent among the watched events. It returns the tournament from the
    // latest one, which join then hands back as its payload.
    std::shared_ptr<TournamentData> heardTournament()
    {
        waitUntil("the coming tournament", [this] { return events.count<ServerTournamentPreEvent>() > 0; });
        return events.last<ServerTournamentPreEvent>()["tournamentData"].as<std::shared_ptr<TournamentData>>();
    }
    // Raises the event without going through the board, so a test can send joins back to back with
    // no button in the way.
    void join(const std::shared_ptr<TournamentData>& tournament)
    {
        Events::instance().Raise(UIClickJoinTournament{{"data", Value::record(tournament)}});
    }

    EventRecorder events;
};

TEST_F(TournamentJourney, TheLobbyHearsTheComingTournamentAndAJoinIsChargedOnceAndReminded)
{
    events.watch<ServerTournamentPreEvent, ServerJoinTournament, ServerDelayEvent>();
    arriveAs([](Player& player) {
        player.coins = 5000;
        player.level = 7;
    });
    const std::shared_ptr<TournamentData> tournament = heardTournament();
    EXPECT_TRUE(tournament->IsOpt);
    EXPECT_FALSE(tournament->IsRunning);
    EXPECT_EQ(tournament->OptInCoins, 1000);
    // The fixture starts ten minutes ahead, 600 seconds; the lower bound leaves room for the time
    // the arrival takes.
    EXPECT_GT(tournament->StartSeconds, 500);

    // A second join while the first is out sends nothing more.
    join(tournament);
    join(tournament);
    waitUntil("the answer", [this] { return events.count<ServerJoinTournament>() == 1; });
    // The wait above ends with the first answer. Two more seconds give a second answer time to
    // arrive, and without them the count of 1 would prove little.
    step(2);
    EXPECT_EQ(events.count<ServerJoinTournament>(), 1);
    EXPECT_TRUE(events.last<ServerJoinTournament>()["result"].toBool());
    EXPECT_EQ(player().coins, 4000);
    EXPECT_EQ(events.count<ServerDelayEvent>(), 0) << "the line is quiet";

    const auto& reminders = TournamentManager::Instance()->Reminders();
    ASSERT_TRUE(reminders);
    ASSERT_EQ(reminders->size(), 1u);
    EXPECT_EQ(reminders->at(0).Name, "Blackout Dash");
    EXPECT_EQ(reminders->at(0).GameID, 50);
}

TEST_F(TournamentJourney, AShortBalanceIsRefusedAndLeavesTheCoins)
{
    events.watch<ServerTournamentPreEvent, ServerJoinTournament>();
    arriveAs([](Player& player) {
        // One coin short of the price of 1,000, the closest balance that must be refused.
        player.coins = 999;
        player.level = 7;
    });
    join(heardTournament());
    waitUntil("the answer", [this] { return events.count<ServerJoinTournament>() == 1; });
    EXPECT_FALSE(events.last<ServerJoinTournament>()["result"].toBool());
    EXPECT_EQ(events.last<ServerJoinTournament>()["message"].text(), "Not enough coins");
    EXPECT_EQ(player().coins, 999);
    // Passes both when there is no list of reminders yet and when there is an empty one.
    EXPECT_FALSE(TournamentManager::Instance()->Reminders() && !TournamentManager::Instance()->Reminders()->empty());
}

TEST_F(TournamentJourney, AHeldPrizeIsShownOnArrivalAndCollectedOnce)
{
    arriveAs([](Player& player) {
        player.coins = 5000;
        // The prize is placed in the record before the arrival, so the lobby finds it waiting
        // without a tournament having been played.
        holdRound(player, sandbox::RoundKind::TournamentPrize, 50, 20'000);
    });
    waitForText("popup_tournament_prize/prize", "20000");
    EXPECT_EQ(text("popup_tournament_prize/describe"), "Congratulations! You won a tournament prize !");
    EXPECT_FALSE(isReachable(find("popup_tournament_prize/rank_row")));
    EXPECT_FALSE(isReachable(find("popup_tournament_prize/share"))) << "a guest cannot share";
    tap("popup_tournament_prize/collect");
    waitUntil("the popup closes", [this] { return !find("popup_tournament_prize"); });
    EXPECT_EQ(player().coins, 25'000);
    EXPECT_TRUE(find("effect_popup_coins"));

    // A second return to the lobby shows that collecting used the prize up: no popup comes, and
    // the balance stays at 5,000 + 20,000.
    returnToLobby();
    step(1);
    EXPECT_FALSE(find("popup_tournament_prize"));
    EXPECT_EQ(player().coins, 25'000);
}

TEST_F(TournamentJourney, UnderFacebookTheShareToggleOfThePrizeShowsTheShareSheet)
{
    signInWithFacebook("Sam Small", 0.5);
    // Has to follow the sign-in, which gives the record its player, and come before the scene is
    // loaded again, since that start is what looks for the prize.
    changePlayer([](Player& player) { holdRound(player, sandbox::RoundKind::TournamentPrize, 50, 20'000); });
    // The network remembers the player: the app starts straight into the lobby, which finds the prize.
    Scene::load("main");
    waitForText("popup_tournament_prize/prize", "20000");
    ASSERT_TRUE(isReachable(find("popup_tournament_prize/share")));
    EXPECT_TRUE(find("popup_tournament_prize/share")->property("checked").toBool()) << "sharing is offered on";
    const qint64 before = player().coins;
    step(1);
    tap("popup_tournament_prize/collect");

    QQuickItem* sheet = wait("system_sheet");
    EXPECT_EQ(sheet->property("title").toString(), "Tournament Win!");
    // The sheet's text groups the thousands, while the popup shows the bare 20000.
    EXPECT_TRUE(sheet->property("text").toString().contains("20,000"))
        << sheet->property("text").toString().toStdString();
    tap("system_sheet/post");
    waitGone("system_sheet");
    // The popup closes after the share sheet has been answered, so the balance is compared once
    // both are gone.
    waitUntil("the popup closes", [this] { return !find("popup_tournament_prize"); });
    EXPECT_EQ(player().coins, before + 20'000);
}

} // namespace
