/*
 * Takes a guest through the classic room, from unlocking and buying to bingo, prize and the way
 * out, and compares the screen with the sandbox's coins and the commands it received. Tests adjust
 * the rules first, then enter and let the harness play until a named item appears. A countDown of
 * 60 holds the room in its buying phase where a test is about purchases or chat. Others pause the
 * app or silence the connection to see what the room keeps or reports.
 */
#include "tests/journeys/classic/ClassicJourney.h"

#include "core/events/ConnectionEvents.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "sandbox/game/GameServer.h"
#include "sandbox/game/Zone.h"
#include "tools/harness/BlackoutPlay.h"
#include "tools/harness/Commands.h"
#include "tools/harness/ItemQuery.h"

namespace {

using testing::HasSubstr;

TEST_F(ClassicJourney, ThreeRoundsOfBlackoutUnlockTheRoomEvenWithoutADaub)
{
    // Two-second rounds at a table of two end by themselves, so no card has to be daubed.
    sandbox().fixtures().patch("blackout", R"({"roundSeconds": 2, "ballSeconds": 1, "countDown": 1,
        "matching": {"tableSizes": [2]}})");
    playerId = signInAsGuest(*this);
    enterBlackout(*this);
    // The loop finishes rounds one and two, and its last tap on "again" starts the third, after
    // which the unlock popup is awaited.
    for (int round = 1; round < 3; ++round) {
        wait("result");
        if (round == 2) {
            wait("popup_TutorialLevelUp");
            waitGone("popup_TutorialLevelUp");
        }
        EXPECT_FALSE(find("popup_unlock_game"));
        tap("result/again");
        waitGone("result");
    }

    tap("popup_unlock_game/play", 60);
    wait("popup_game_loader");
    wait("popup_info_Multiplayer");
    EXPECT_EQ(sandbox().players().get(playerId).level, 3);
    EXPECT_EQ(text("cardPrice"), "110");
    EXPECT_EQ(text("priceSum"), "100 x 1.1");
    dismissClassicRules(*this);
    EXPECT_EQ(text("buy2/price"), "220");
    EXPECT_EQ(text("coins"), Utils::FormatBalance(coinsOnServer()));
}

TEST_F(ClassicJourney, ThePlayersAnswerATapAndTheBingosLeftTileIsNotDrawnAsAButton)
{
    enter();
    // The indexes 0 to 6 cover the seven players of the room.
    for (int i = 0; i < 7; ++i) {
        const QString player = "players/UserImage#" + QString::number(i);
        EXPECT_TRUE(answersTaps(wait(player))) << player.toStdString();
    }
    // They overlap, so the last one lies on top.
    tap("players/UserImage#6");
    EXPECT_FALSE(find("popup_text_dialogue"));

    const QQuickItem* left = wait("bingosLeft");
    EXPECT_FALSE(answersTaps(left));
    // Its tile has no lip under its face, which would make it look pressable.
    EXPECT_EQ(left->parentItem()->property("lip").toReal(), 0);
}

TEST_F(ClassicJourney, ARoundFromThePurchaseToThePrize)
{
    enter();
    EXPECT_EQ(count("players/UserImage"), 7);
    // One step up makes a card cost 200 and a bingo pay 600. Two cards take 10,000 to 9,600, and
    // the single bingo brings it to 10,200.
    tap("more");
    EXPECT_EQ(text("bingoPrize"), "600");
    tap("buy2");
    waitForText("coins", "9,600");
    EXPECT_EQ(text("bingoPrize"), "1,200");

    playUntil("oneAway");
    EXPECT_EQ(count("card"), 2);
    EXPECT_EQ(text("stake"), "600 x 2");
    playUntil("won");
    EXPECT_EQ(sent("bingo"), 1u);
    // The card says BINGO, and the room's celebration does not say it again over it.
    EXPECT_FALSE(find("celebration"));
    EXPECT_TRUE(find("bingoTip/podium"));
    EXPECT_EQ(text("bingosLeft"), "0");

    waitForText("result/prize", "600");
    EXPECT_THAT(text("result/bingos").toStdString(), HasSubstr("x1"));
    EXPECT_EQ(count("winner"), 1);
    EXPECT_EQ(coinsOnServer(), 10'200);
    waitForText("coins", "10,200");

    tap("again");
    // Nothing of the finished round may carry over: its cards go at once, and the next round
    // starts with one card and no sign of a win.
    EXPECT_FALSE(find("cards"));
    startRound(1);
    frames(2);
    EXPECT_EQ(count("card"), 1);
    EXPECT_EQ(count("card/mark"), 1);
    EXPECT_FALSE(find("won") || find("oneAway") || find("winners"));
}

TEST_F(ClassicJourney, FreeCardsCancellingAndShortCoins)
{
    // Replaces the 10,000 coins of the constructor. Three of four cards are free, so "buy4" costs
    // one card, 100, and leaves 400.
    sandbox().fixtures().patch("account", R"({"starting_coins": 500})");
    sandbox().fixtures().patch("free_games", R"({"free_card": {"count": 3}})");
    rules(R"({"countDown": 60})");
    enter();
    EXPECT_TRUE(find("buy3/free"));
    EXPECT_EQ(text("buy4/price"), "100");

    tap("buy4");
    waitForText("coins", "400");
    EXPECT_FALSE(find("cancel"));
    // The room shows no cancel button here, so the call is made directly. It must give back both
    // the coins and the three free cards.
    room().CancelBuyCard();
    waitForText("coins", "500");
    EXPECT_EQ(text("freeCards"), "X 3");

    // The free cards do not count at the higher stake: three cards cost 600, more than the 500
    // held, so the bank opens and no second buyCard is sent.
    tap("more");
    EXPECT_EQ(text("buy3/price"), "600");
    tap("buy3");
    wait("popup_bank");
    EXPECT_EQ(sent("buyCard"), 1u);
    EXPECT_TRUE(qobject_cast<Button*>(find("less"))->isInteractable());
}

TEST_F(ClassicJourney, TheCoinCheckLeavesOutTheCardsThatFreeCardsPayFor)
{
    // 150 coins cover the one card to be paid but not four at 400, so a check against the full
    // price would open the bank.
    sandbox().fixtures().patch("account", R"({"starting_coins": 150})");
    sandbox().fixtures().patch("free_games", R"({"free_card": {"count": 3}})");
    rules(R"({"countDown": 60})");
    enter();
    EXPECT_EQ(text("buy4/price"), "100");
    tap("buy4");
    waitForText("coins", "50");
    EXPECT_FALSE(find("popup_bank"));
    EXPECT_EQ(sent("buyCard"), 1u);
    EXPECT_EQ(coinsOnServer(), 50);
}

TEST_F(ClassicJourney, ASecondJoinSetsTheRoomUpAgainWithoutDoublingIt)
{
    rules(R"({"countDown": 60})");
    enter();
    ASSERT_EQ(count("players/UserImage"), 7);
    tap("more");
    sandbox::Zone& zone = *sandbox().game().zone("MultiplayerZone");
    // Repeats the server's join message to a client that is already in the room, with an empty bet
    // list and no free cards.
    zone.findUser(playerId)->send("afterJoinRoom", {{"betConfig", smartfox::Array()}, {"free_card", 0}});
    step(0.5);

    EXPECT_EQ(count("players/UserImage"), 7);
    EXPECT_EQ(text("bingoPrize"), "600");
    EXPECT_EQ(room().State, State::Ready);
    // A handler connected twice would send two purchases for this one tap.
    tap("buy2");
    waitForText("coins", "9,600");
    EXPECT_EQ(sent("buyCard"), 1u);
}

TEST_F(ClassicJourney, ChatShowsALineOnceAndAsTyped)
{
    // The robots keep silent, so the one message counted is the player's own.
    rules(R"({"countDown": 60, "robots": {"chatPercent": 0}})");
    enter();
    // If the line were drawn as rich text, the image would be fetched from the sandbox, and the
    // traffic would show a request for "spy".
    const QString line = "<b>hi</b> <size=99>🎉 <img src=\"" + sandbox().httpUrl() + "spy\">";
    // The newline and the tap on "send" could each submit the line, yet only one message may come
    // of them.
    type("say", line + '\n');
    tap("send");
    step(1);

    EXPECT_EQ(count("message"), 1);
    EXPECT_TRUE(find("message/=" + line)) << text("message").toStdString();
    EXPECT_EQ(text("say"), "");
    EXPECT_TRUE(sandbox().traffic().requests("spy").empty());
}

TEST_F(ClassicJourney, ALongPauseReloadsTheRoomWithItsCardsAndItsBingo)
{
    // Nine bingos are needed to end the round, so it is still running after the player's first one
    // and the long pause.
    rules(R"({"bingos": {"fewest": 9}, "ballSeconds": 0.6})");
    enter();
    tap("more");
    startRound(4);
    // The reference turns false once the room object is destroyed. It must hold after the pause of
    // 2 seconds and be empty after that of 11, which shows that the room was built anew.
    const Ref<Multiplayer> before = &room();
    away(2);
    playUntil("won");
    ASSERT_TRUE(before);
    const QString uuid = room().GetCardUUID(3);

    away(11);
    wait("popup_game_loader");
    dismissClassicRules(*this);
    EXPECT_FALSE(before);
    EXPECT_EQ(room().State, State::Playing);
    EXPECT_EQ(room().GetCardUUID(3), uuid);
    EXPECT_EQ(count("won"), 1);
    EXPECT_EQ(text("stake"), "600 x 4");
    // What was called meanwhile is ringed.
    EXPECT_TRUE(find("card/hint"));

    playUntil("result");
    waitForText("result/prize", "2,400");
    // Four cards at 200 cost 800 and the prize is 2,400, which leaves 11,600.
    EXPECT_EQ(coinsOnServer(), 10'000 - 800 + 2400);
}

TEST_F(ClassicJourney, APurchaseOutlastsAReload)
{
    rules(R"({"countDown": 60})");
    enter();
    tap("more");
    tap("buy3");
    waitForText("coins", "9,400");
    // Long enough to reload the room. The missing "buy3" then shows that the three cards still
    // count as bought.
    away(11);
    dismissClassicRules(*this);
    EXPECT_EQ(text("bingoPrize"), "1,800");
    EXPECT_FALSE(find("buy3"));
    EXPECT_EQ(coinsOnServer(), 9400);
}

TEST_F(ClassicJourney, AClosedRoomTellsItsHoursAndLeadsToTheLobby)
{
    // The player's clock is three hours behind UTC, so the room's 22:00 to 02:00 must read as
    // 19:00 to 23:00.
    clock.setZone(QTimeZone(-3 * 3600));
    rules(R"({"hours": {"opens": "22:00:00", "closes": "02:00:00"}})");
    signInAsGuest(*this);
    // Opens the view by command, because enter() expects a room that can be played.
    Commands::run(*this, "view Multiplayer 1");
    EXPECT_THAT(ItemQuery::textOf(wait("hours")).toStdString(), HasSubstr("from 19:00:00 to 23:00:00"));
    step(0.6);
    tap("multiplayer_close/lobby");
    wait("Lobby");
    step(1);
    EXPECT_FALSE(find("popup_info_Multiplayer"));
    EXPECT_FALSE(Multiplayer::Instance);
}

TEST_F(ClassicJourney, FifteenSecondsWithoutABallCountAsALostConnection)
{
    enter();
    // The silence has to begin after a first ball, as the time since the last ball is what is
    // measured.
    waitUntil("a ball", [] { return !room().Balls.empty(); });
    int losses = 0;
    Events::instance().AddListener<ServerConnectionLostEvent>(&room(), [&] { ++losses; });
    fault("connection " + playerId + " silence");
    // Fourteen seconds stay under the limit and seventeen pass it, and the loss must be reported
    // once only.
    step(14);
    EXPECT_EQ(losses, 0);
    step(3);
    EXPECT_EQ(losses, 1);
}

TEST_F(ClassicJourney, EveryPowerUpActsAndTheEndScreenAddsUpWhatWasPaid)
{
    rules(R"({"bingos": {"fewest": 2}, "patterns": ["full_house_pattern"], "ballSeconds": 0.2,
              "powerUps": {"daubsToCharge": 2}})");
    enter();
    tap("more");
    startRound(2);
    QSet<QString> used;
    // A set keeps each type once, however often it starts, so its size is the number of different
    // power-ups used.
    QObject::connect(&room(), &Multiplayer::powerupStarted, [&](const QString& type) { used.insert(type); });
    // The condition also acts: each time it is asked it tries the power-up button, until the
    // result is shown.
    playClassicUntil(*this, [this] {
        if (QQuickItem* button = find("powerup"); button && !find("result"))
            tryTap(button);
        return find("result") != nullptr;
    });
    EXPECT_EQ(used.size(), 6);
    EXPECT_TRUE(find("autoDaub"));
    EXPECT_FALSE(find("luckyBall"));
    EXPECT_THAT(text("result").toStdString(), HasSubstr("Power-ups x3"));
    // Two cards at 200 leave 9,600 of the 10,000, so whatever the server holds above that was paid
    // in this round.
    waitForText("result/prize", Utils::FormatBalance(coinsOnServer() - 9600));

    tap("again");
    EXPECT_FALSE(room().m_AutoPlay);
}

} // namespace
