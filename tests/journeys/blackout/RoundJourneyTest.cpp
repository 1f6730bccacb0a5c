/*
 * Plays whole Blackout rounds, from finding a table to the result and back to the lobby, and
 * compares what the screen shows with what the sandbox server holds. The rules patched in before
 * entering set the table sizes, the length of the round and the skill of the robots, so that a
 * test knows who sits down and how it ends. Other tests disturb the round with late or senseless
 * replies, a second process, an early departure or a broken connection, and check that the room
 * recovers. Waits come before comparisons wherever the client needs a reply first.
 */
#include "core/events/ConnectionEvents.h"
#include "core/events/RoomEvents.h"
#include "core/storage/Storage.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "progression/ladder/RankManager.h"
#include "sandbox/game/GameServer.h"
#include "sandbox/game/Zone.h"
#include "tests/journeys/blackout/BlackoutJourney.h"
#include "tools/harness/OtherProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>

namespace {

TEST_F(BlackoutJourney, TwoRoundsAndTheLobbyAgreeWithTheServer)
{
    // One size for each round: two at the first table, four at the second. The robots miss often,
    // so that the player can win the first.
    rules(R"({"matching": {"tableSizes": [2, 4]}, "robots": {"missPercent": 60}})");
    enter();
    const qint64 coinsAtFirst = player().coins;
    waitForText("waited", "00:01");
    waitGone("waiting");
    waitForText("countdown", "2");
    EXPECT_EQ(count("partner"), 2);
    // The price of a round is 100, taken by the time the countdown runs.
    EXPECT_EQ(player().coins, coinsAtFirst - 100);
    awaitStart();

    const QString called = awaitCalledCell();
    EXPECT_EQ(scoreOf(called), 200);
    EXPECT_TRUE(find(called + "/mark"));
    const QString uncalled = cellName(uncalledCell());
    // Daubing a number that was not called costs 50 and leaves no mark.
    EXPECT_EQ(scoreOf(uncalled), -50);
    EXPECT_TRUE(find(uncalled + "/wrong"));
    EXPECT_FALSE(find(uncalled + "/mark"));

    playBlackoutUntil(*this, [] { return nextBlackoutTap() == "bingo"; });
    EXPECT_GE(scoreOf("bingo"), 500);
    EXPECT_TRUE(find("celebration"));

    playBlackoutRound(*this);
    EXPECT_EQ(count("rank"), 2);
    EXPECT_EQ(text("rank#0/name"), "You");
    EXPECT_EQ(text("rank#0/points"), Utils::FormatBalance(score()));
    EXPECT_EQ(text("coinAward"), "180");
    EXPECT_EQ(text("trophyAward"), "+15");
    // The 100 paid and the 180 won leave 80 more than at first.
    EXPECT_EQ(player().coins, coinsAtFirst + 80);

    // This one is lost, by playing no ball at all.
    rules(R"({"robots": {"missPercent": 0}})");
    tap("again");
    awaitStart();
    EXPECT_EQ(count("partner"), 4);
    EXPECT_EQ(score(), 0);
    step(2.5);
    // 30 less 2.5 leaves 27.5 seconds, and the clock rounds up.
    EXPECT_EQ(text("clock"), "00:28");
    wait("result", 60);
    EXPECT_EQ(count("rank"), 4);
    EXPECT_EQ(text("rank#3/name"), "You");

    tap("result/lobby");
    wait("Lobby");
    // The trophies arrive after the lobby has appeared, so comparing at once could still read
    // zero.
    waitUntil("the trophies", [] { return RankManager::Instance()->GetRankTrophyCount() > 0; });
    EXPECT_EQ(RankManager::Instance()->GetRankTrophyCount(), player().trophies);
    EXPECT_EQ(Storage::GetInstance().Coins(), player().coins);
    waitForText("coins", Utils::FormatBalance(double(player().coins)));
    waitForText("trophies", QString::number(player().trophies));
    EXPECT_GT(player().xp, 0);
}

TEST_F(BlackoutJourney, AResultOfFewerPlayersHidesTheRowsOfTheOneBefore)
{
    // The larger table comes first, so that its third and fourth rows could be left over in the
    // second result.
    rules(R"({"roundSeconds": 3, "matching": {"tableSizes": [4, 2]}})");
    enter();
    waitForText("countdown", "Go!");
    wait("result", 60);
    EXPECT_EQ(count("rank"), 4);
    tap("again");
    waitGone("result");
    wait("result", 60);
    EXPECT_EQ(count("rank"), 2);
    EXPECT_FALSE(find("rank#2") || find("rank#3"));
}

// Gives the item's rectangle in the root's coordinates, so that items with different parents can
// be compared.
QRectF placeOf(const QQuickItem* item)
{
    return item->mapRectToItem(Scene::root(), {0, 0, item->width(), item->height()});
}

struct ResultOnScreen : BlackoutJourney, testing::WithParamInterface<QSize> {};

TEST_P(ResultOnScreen, TheWaysOnFitAndWaitForTheirEntranceAwayFromBingo)
{
    // The size has to be set before enter() launches the app.
    windowSize = GetParam();
    rules(R"({"roundSeconds": 3})");
    enter();
    // Measured during the round, as the place where a finger would still be aiming when the result
    // appears.
    const QRectF bingo = placeOf(room().m_BingoBtn);
    wait("result", 60);

    // A tap meant for BINGO that comes late.
    press(bingo.center());
    release(bingo.center());
    EXPECT_FALSE(isReachable(find("result/again")));
    step(0.2);
    EXPECT_TRUE(find("result"));

    // By now the entrance is over, and the same buttons must take taps.
    step(1);
    const QRectF screen = placeOf(Scene::root());
    for (const char* name : {"result/again", "result/lobby"}) {
        const QRectF button = placeOf(find(name));
        EXPECT_TRUE(screen.contains(button)) << name;
        EXPECT_FALSE(button.intersects(bingo)) << name;
        EXPECT_TRUE(isReachable(find(name))) << name;
    }
    tap("result/again");
    waitGone("result");
}

INSTANTIATE_TEST_SUITE_P(BlackoutJourney, ResultOnScreen,
                         testing::Values(QSize(540, 960), QSize(540, 1080), QSize(540, 1200)),
                         [](const auto& info) { return "tall" + std::to_string(info.param.height()); });

TEST_F(BlackoutJourney, TwoProcessesMeetAndAgreeOnTheResult)
{
    // The first robot comes only after 8 seconds, which leaves the second process time to take a
    // seat. The robot then fills the third.
    rules(R"({"roundSeconds": 12, "matching": {"tableSizes": [3], "firstRobotMs": 8000}})");
    OtherProcess& other = launchAnother();
    const QString otherId = signInAsGuest(*this, other);
    enter();
    enterBlackout(*this, &other);
    awaitStart();
    // A penalty of 50 that the other process can learn of only through the server.
    scoreOf(cellName(uncalledCell()));
    playBlackoutRound(*this, {&other});
    other.wait("result");

    ASSERT_EQ(count("rank"), 3);
    QStringList here, there;
    for (const QString row : {"rank#0", "rank#1", "rank#2"}) {
        // Each screen calls its own player "You", so the real names are put in before the rows are
        // compared.
        here.append(text(row).replace("You", player().name));
        there.append(other.text(row).replace("You", sandbox().players().get(otherId).name));
    }
    EXPECT_EQ(here, there);
    // Shows that the other process sat at this very table and not at one of its own.
    EXPECT_THAT(here.join(' ').toStdString(), testing::HasSubstr(sandbox().players().get(otherId).name.toStdString()));
}

TEST_F(BlackoutJourney, APowerUpThatStillWaitsDoesNotSwallowTheNextRound)
{
    rules(R"({"roundSeconds": 8, "energy": {"fastDaub": 1}, "powerUps": {"deck": ["manualMark"]}})");
    enter();
    tap(awaitCalledCell());
    tap("powerups/manualMark");
    // The power-up now waits for a cell, and the round ends without one being tapped.
    wait("TipsClick");

    tap("again", 60);
    awaitStart();
    EXPECT_FALSE(find("TipsClick"));
    // The first daub of the new round must count as an ordinary one and not be taken for the
    // waiting power-up's cell.
    EXPECT_GT(scoreOf(awaitCalledCell()), 0);
    EXPECT_EQ(sent("triggerPowerUp"), 0u);
}

TEST_F(BlackoutJourney, SomebodyHeardArrivingOnceTheRoomIsGoneIsNotSeated)
{
    rules(R"({"matching": {"tableSizes": [2]}})");
    enter();
    awaitStart();
    sandbox::Zone& zone = *sandbox().game().zone("BlackoutZone");
    // Takes the player out on the server's side. The arrival is then raised by hand, to reach a
    // client that no longer has a room.
    zone.leave(*zone.findUser(playerId));
    step(0.5);

    UserInfoVo late;
    late.m_UserID = late.m_Name = "Latecomer";
    late.m_IsRobotUser = true;
    Events::instance().Raise(MultiplayerUserEnterGame(late));
    step(0.5);
    EXPECT_EQ(logged("No room to see the partner in: Latecomer"), 1);
}

TEST_F(BlackoutJourney, RepliesThatMakeNoSenseAreSkipped)
{
    enter();
    // A card has the cells 0 to 24, so 99 fits none. The score in the reply is still taken, but no
    // cell is marked, which leaves only the free centre, 12.
    sandbox().traffic().rewriteResponses(
        "numberSelect", [](smartfox::Object& reply) { reply.put("numberIdx", 99).put("energy", 7.0); });
    EXPECT_GT(scoreOf(awaitCalledCell()), 0);
    EXPECT_GT(logged("server send error index: 99"), 0);
    EXPECT_EQ(room().CardVOs.front()->SelectedBallsIndex, List<int>{12});

    // Without its uuid the reply is skipped as a whole and a warning logged.
    sandbox().traffic().rewriteResponses("numberSelect", [](smartfox::Object& reply) { reply.remove("uuid"); });
    tap(cellName(uncalledCell()));
    waitUntil("the warning", [this] { return logged("Skipped a malformed reply numberSelect") > 0; });
}

TEST_F(BlackoutJourney, TheRulesTurnTheirPagesAndLeavingAsksFirst)
{
    enter();
    // Before the start nothing can be lost, so the question is short. Once the round runs, it adds
    // a warning.
    tap("home");
    EXPECT_EQ(text("popup_text_dialogue/message"), "Go back to the lobby?");
    EXPECT_TRUE(find("popup_text_dialogue/picture"));
    EXPECT_EQ(find("popup_text_dialogue/yes")->property("tone").toString(), "danger");
    tap("no");
    awaitStart();
    tap("info");
    for (int page = 0; page < 3; ++page)
        tap("pages");
    waitGone("popup_info_blackout");

    // The back key asks the same question as the home button.
    back();
    EXPECT_EQ(text("popup_text_dialogue/message"), "Go back to the lobby? A round in progress will be lost.");
    tap("no");
    tap("home");
    tap("yes");
    wait("Lobby");
    // Outlasts the 30 seconds of the abandoned round, so a late result would show in the coins or
    // trophies by now.
    step(60);
    EXPECT_EQ(Storage::GetInstance().Coins(), player().coins);
    EXPECT_EQ(player().trophies, 0);
}

TEST_F(BlackoutJourney, ATableThatStartsWithoutThePlayerSaysSoAndOffersAnother)
{
    // Signs in by itself instead of through enter(), because the fault must begin after the
    // sign-in and before the room.
    playerId = signInAsGuest(*this);
    fault("command * delay 8");
    enterBlackout(*this);
    waitForText("popup_text_dialogue/message",
                "Your table started without you, and nothing was paid. Look for another?", 90);
    EXPECT_EQ(text("popup_text_dialogue/no"), "Lobby");
    EXPECT_EQ(find("popup_text_dialogue/yes")->property("tone").toString(), "go");
    // The next table would also start without the player if the delay stayed.
    fault("clear");
    tap("popup_text_dialogue/yes");
    awaitStart();
    // Only the first attempt failed.
    EXPECT_EQ(logged("matching failed"), 1);
}

TEST_F(BlackoutJourney, AutoPlayFillsTheCardAndEndsTheRoundEarly)
{
    rules(R"({"roundSeconds": 90, "hitsInTenBalls": 10})");
    enter();
    room().m_AutoPlay = true;
    wait("waitEnd", 45);
    // The 24 numbers and the free centre.
    EXPECT_EQ(count("card/mark"), 25);
    // At a ball a second, 24 numbers need far less than the 90 seconds, so a full card must leave
    // over a minute on the clock.
    EXPECT_GT(text("clock"), "01:00");
    wait("result", 15);
    EXPECT_EQ(text("rank#0/name"), "You");
}

TEST_F(BlackoutJourney, TooFewCoinsForTheNextRoundOpenTheShop)
{
    rules(R"({"roundSeconds": 6})");
    enter();
    // Exactly the price of one round. The table takes it before the start and leaves nothing for a
    // second.
    sandbox().players().update(playerId, [](sandbox::Player& poor) { poor.coins = 100; });
    awaitStart();
    // The penalty puts the player behind, so that no prize pays for the next round.
    scoreOf(cellName(uncalledCell()));
    tap("again");
    wait("popup_bank");
    // The one request is from the first round; the shop opens without asking the server for
    // another table.
    EXPECT_EQ(sent("preBuyCard"), 1u);
}

TEST_F(BlackoutJourney, TheLeaguesDownloadedBackgroundIsTheFirstRealPicture)
{
    playerId = signInAsGuest(*this);
    RankManager::Instance()->GetCurrentLadderConfig()->m_InGameBgFileName = "hall";
    // Both files match the league's name. The first is only 8 pixels high and must be passed over
    // for the one of 40.
    for (const auto& [name, height] : {std::pair{"Download_hall_a.png", 8}, {"Download_hall_b.png", 40}}) {
        QImage picture(20, height, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        ASSERT_TRUE(picture.save(config.dataPath(name)));
    }
    enterBlackout(*this);
    EXPECT_EQ(room().m_Bg->sprite().size(), QSize(20, 40));
}

TEST_F(BlackoutJourney, AnotherPlayersNameShowsAsTypedAndFetchesNothing)
{
    // Holds markup, an emoji and an image whose address leads back to the sandbox, so that any
    // attempt to load it would be recorded there.
    const QString name = "<b>Bo</b> <size=99>🎉 <img src=\"" + sandbox().httpUrl() + "spy\">";
    sandbox().fixtures().patch("robots", QJsonDocument(QJsonObject{{"names", QJsonArray{name}}}).toJson());
    rules(R"({"roundSeconds": 4, "matching": {"tableSizes": [2]}})");
    enter();
    awaitStart();
    const auto isPlain = [this](const QString& label) { return Scene::require<Label>(find(label))->isPlain(); };
    EXPECT_EQ(text("partner#1/name"), name);
    EXPECT_TRUE(isPlain("partner#1/name"));
    wait("result", 30);
    // Either player may win, so the name is looked for in both rows.
    const QString row = text("rank#0/name") == name ? "rank#0/name" : "rank#1/name";
    EXPECT_EQ(text(row), name);
    EXPECT_TRUE(isPlain(row));
    EXPECT_TRUE(sandbox().traffic().requests("spy").empty());
}

TEST_F(BlackoutJourney, TheLevelUpPanelKeepsClearOfTheMedalAndTheTutorialWaitsForIt)
{
    // A full table, for the longest result.
    rules(R"({"roundSeconds": 4, "matching": {"tableSizes": [4]}, "experience": {"round": 100}})");
    enter();
    wait("result", 30);
    QQuickItem* panel = wait("levelUp/panel");
    // The panel rests at y = 0 and moves down when it comes out.
    const auto isOut = [panel] { return panel->y() > 0; };
    waitUntil("the level-up panel", isOut);
    step(2.5);
    const QQuickItem* medal = find("result/emblem");
    ASSERT_TRUE(medal);
    // Measures the panel's children, as they may reach beyond the panel's own height.
    EXPECT_LE(panel->mapRectToScene(panel->childrenRect()).bottom(),
              medal->mapRectToScene(medal->boundingRect()).top());
    EXPECT_FALSE(find("popup_TutorialLevelUp"));

    wait("popup_TutorialLevelUp", 10);
    // The tutorial may come only once the panel is back at rest.
    EXPECT_FALSE(isOut());
    waitGone("popup_TutorialLevelUp");
}

TEST_F(BlackoutJourney, PlayingAgainSendsTheLevelUpPanelHomeBeforeTheNextRoundGathers)
{
    rules(R"({"roundSeconds": 4, "matching": {"tableSizes": [4]}, "experience": {"round": 100}})");
    enter();
    wait("result", 30);
    QQuickItem* panel = wait("levelUp/panel");
    waitUntil("the level-up panel", [panel] { return panel->y() > 0; });
    // Tapped while the panel is still out, so the new round has to send it back itself.
    tap("result/again");
    step(1.2);
    EXPECT_EQ(panel->y(), 0);
    EXPECT_EQ(panel->opacity(), 0);
}

TEST_F(BlackoutJourney, WhileTheNextTableIsSlowToComeTheHomeButtonLeavesTheRoom)
{
    rules(R"({"roundSeconds": 4, "matching": {"tableSizes": [2]}})");
    enter();
    wait("result", 30);
    // Set before the tap, so that the request for the next table is the one held up.
    fault("command preBuyCard delay 30");
    tap("result/again");
    step(0.5);
    ASSERT_TRUE(find("effect_wait"));
    // The veil keeps the rest of the room from taps, not the way out; the question would stand behind it.
    EXPECT_TRUE(tryTap(find("home")));
    wait("Lobby", 30);
    step(2);
    EXPECT_FALSE(find("effect_wait"));
    EXPECT_FALSE(find("popup_text_dialogue"));
}

TEST_F(BlackoutJourney, ANewRoundStartsItsWatchdogAndItsClockAfresh)
{
    // A lost connection is noticed after about 15 silent seconds. Each silence here is 10, so
    // neither is enough alone, but the two together would be if the count went on from one round
    // to the next.
    rules(R"({"roundSeconds": 8})");
    enter();
    int losses = 0;
    Events::instance().AddListener<ServerConnectionLostEvent>(&room(), [&] { ++losses; });
    // Ten silent seconds after the clock has run out, and as many before the first ball of the next round.
    awaitStart();
    waitForText("clock", "00:00", 15);
    fault("connection " + playerId + " silence");
    step(10);
    fault("clear");
    tap("again", 30);
    awaitStart();
    fault("connection " + playerId + " silence");
    step(2.5);
    // 8 less 2.5 leaves 5.5 seconds, shown as 6. A clock still holding the last round's end would
    // show 00:00.
    EXPECT_EQ(text("clock"), "00:06");
    step(7.5);
    fault("clear");
    EXPECT_EQ(losses, 0);
    waitUntil("a ball", [this] { return !room().Balls.empty(); });
}

class CalledBalls : public BlackoutJourney, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(CalledBalls, SpeakThePlayersLanguage)
{
    const auto [locale, voice] = GetParam();
    // Has to be set before the launch in enter().
    config.setValue("device.locale", locale);
    enter();
    const AudioClip call = room().Sounds.GetSoundByKey("75");
    EXPECT_EQ(call.id(), QString("voice/%1/75").arg(voice));
    EXPECT_TRUE(AudioClip::exists(call.id()));
}

// Both kinds of Portuguese share one voice, and a language without its own, such as French, falls
// back to English.
INSTANTIATE_TEST_SUITE_P(Blackout, CalledBalls,
                         testing::Values(std::pair{"en_US", "en"}, std::pair{"pt_BR", "pt"}, std::pair{"pt_PT", "pt"},
                                         std::pair{"es_ES", "es"}, std::pair{"fr_FR", "en"}),
                         [](const auto& test) { return QString(test.param.first).toStdString(); });

// Tracked lets the test itself own its listener, which is taken off again at the end.
class LostConnection : public BlackoutJourney, public Tracked, public testing::WithParamInterface<const char*> {};

TEST_P(LostConnection, BringsOneDialogAndTheLobby)
{
    int losses = 0;
    Events::instance().AddListener<ServerConnectionLostEvent>(this, [&] { ++losses; });
    enter();
    awaitCalledCell();
    fault(QString("connection * ") + GetParam());

    // A dropped connection is reported before this point; a silent one only between 14.5 and 15.5
    // seconds.
    step(14.5);
    EXPECT_EQ(losses, GetParam() == QString("drop") ? 1 : 0);
    step(1);
    EXPECT_EQ(losses, 1);
    // The connection is still broken, yet the loss must not be reported a second time.
    step(20);
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(find("=Reconnect"));
    fault("clear");
    tap("=Reconnect");
    wait("Lobby");
    Events::instance().RemoveListeners(this);
}

INSTANTIATE_TEST_SUITE_P(Blackout, LostConnection, testing::Values("silence", "drop"),
                         [](const auto& test) { return test.param; });

} // namespace
