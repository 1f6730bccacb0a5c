/*
 * Plays each Blackout power-up from the daub that earns it to its end on screen. Most tests begin
 * with use(), which sets up the deck, enters the room, makes one daub and taps the power-up, so
 * they start with two marks on the card: the free centre and that daub. From there they check the
 * scores, the balls, the clock and the requests sent.
 */
#include "engine/widgets/Image.h"
#include "rooms/balls/BlackoutBall.h"
#include "tests/journeys/blackout/BlackoutJourney.h"

namespace {

class PowerupJourney : public BlackoutJourney {
protected:
    /// Earns the power-up with the first daub, and no other after it.
    void use(const QString& type)
    {
        // The unshuffled deck deals the wanted power-up first. The slow balls leave time to act
        // between two calls.
        rules(QString(R"({"ballSeconds": 3, "roundSeconds": 90, "energy": {"fastDaub": 1, "mostHeld": 1},
                          "powerUps": {"deck": ["%1", "extendTime"], "shuffled": false}})")
                  .arg(type));
        enter();
        button = "powerups/" + type;
        tap(awaitCalledCell());
        tap(button);
        wait("powerupBanner");
    }
    int marks() const { return room().CardVOs.front()->SelectedBallsIndex.count(); }

    QString button;
};

TEST_F(PowerupJourney, AWildDaubMarksTheTappedCellWithoutAPenalty)
{
    use("manualMark");
    // Of the 25 cells, the free centre and the daub that earned the power-up are already marked.
    EXPECT_EQ(count("TipsClick"), 23);
    const QString cell = cellName(uncalledCell());
    tap(cell);
    wait(cell + "/mark");
    EXPECT_FALSE(find("TipsClick"));
    EXPECT_FALSE(find(button));
    // This is the daub that earned the power-up; the wild one does not go out as a numberSelect.
    EXPECT_EQ(sent("numberSelect"), 1u);
}

TEST_F(PowerupJourney, AGoldenBallCallsANeededNumberOfItsColumn)
{
    use("chooseOneFromMulti");
    EXPECT_TRUE(find("pickBall"));
    const List<int> before = room().Balls;
    tap("balls/StripBlackoutBall#0");
    waitUntil(
        "the chosen ball", [&] { return room().Balls != before; }, 0.5);
    // Each column holds 15 numbers in a row, so the ball 37 belongs to column (37 - 1) / 15 = 2.
    // The cells run row by row, so index 12 is in column 12 % 5 = 2 as well.
    EXPECT_EQ(room().CardVOs.front()->GetIndex(room().Balls.back()) % 5, (before.back() - 1) / 15);

    waitGone(button, 7);
    // Once the power-up is used up, a tap on a ball must send nothing more.
    tap("balls/StripBlackoutBall#0");
    step(0.2);
    EXPECT_EQ(sent("triggerPowerUp"), 1u);
}

TEST_F(PowerupJourney, DoubleScoreLastsItsTime)
{
    use("doublePoints");
    EXPECT_EQ(scoreOf(awaitCalledCell()), 400);
    // Also clears the numbers already called, so the last daub is of a ball called after the
    // doubling.
    playBlackoutUntil(*this, [this] { return !find("doubling") && nextBlackoutTap().isEmpty(); });
    EXPECT_EQ(scoreOf(awaitCalledCell()), 200);
}

TEST_F(PowerupJourney, TwoDoubleScoresAddUpAndThenTheGlowEnds)
{
    // Needs two held at once, which use() does not allow. Two times 3 seconds give 6: the glow is
    // still on after 4, past the end of a single one, and gone within 3 more.
    rules(R"({"energy": {"fastDaub": 1, "mostHeld": 2}, "powerUps": {"deck": ["doublePoints"], "doubleSeconds": 3}})");
    enter();
    scoreOf(awaitCalledCell());
    scoreOf(awaitCalledCell());
    tap("powerups/doublePoints#0");
    tap("powerups/doublePoints#1");
    step(4);
    EXPECT_TRUE(find("doubling"));
    waitGone("doubling", 3);
}

TEST_F(PowerupJourney, TheRoomCanBeLeftWhileOneWaitsForItsCell)
{
    use("manualMark");
    tap("home");
    tap("yes");
    wait("Lobby");
    step(1);
    EXPECT_FALSE(find("TipsClick"));
}

TEST_F(PowerupJourney, AFreezeHoldsTheClockAndTheBalls)
{
    use("freezeTime");
    const auto ring = [this] {
        return Scene::findInChildren<BlackoutBall>(find("balls/StripBlackoutBall#0"))->m_Timer->fillAmount();
    };
    const QString time = text("clock");
    const List<int> balls = room().Balls;
    const float fill = ring();
    // Longer than the 3 seconds between balls, so a new one would have come without the freeze.
    step(4.5);
    EXPECT_TRUE(find("frost"));
    EXPECT_EQ(text("clock"), time);
    EXPECT_EQ(room().Balls, balls);
    EXPECT_EQ(ring(), fill);
    step(4);
    EXPECT_FALSE(find("frost"));
    EXPECT_LT(text("clock"), time);
    EXPECT_NE(room().Balls, balls);
}

TEST_F(PowerupJourney, ExtraTimeIsAddedToTheClock)
{
    use("extendTime");
    // The texts are padded with zeros and so compare like times. A round of 90 seconds can show
    // more than 01:30 only with time added.
    EXPECT_GT(text("clock"), "01:30");
    waitForText("extraSeconds", "+10");
}

TEST_F(PowerupJourney, LuckyDaubsLandTogether)
{
    use("autoMark");
    EXPECT_EQ(marks(), 2);
    waitUntil(
        "the marks", [this] { return marks() > 2; }, 1.1);
    // Checked as soon as the count leaves 2: both new marks must already be there, not one after
    // the other.
    EXPECT_EQ(count("card/mark"), 4);
    EXPECT_FALSE(find(button));
}

TEST_F(PowerupJourney, ASureCallLightsUpAtOnce)
{
    use("promptDrawBall");
    const int balls = room().Balls.count();
    const QString cell = awaitCalledCell();
    EXPECT_EQ(room().Balls.count(), balls + 1);
    EXPECT_TRUE(find(cell + "/hint"));
    // From 2 marks to 5 are three daubs, after which the power-up is spent.
    playBlackoutUntil(*this, [this] { return marks() == 5; });
    waitGone(button, 1);
}

TEST_F(PowerupJourney, DoubleDaubsAreCounted)
{
    use("nextNumDoublePoints");
    // Three daubs count double, and the fourth is back at 200.
    for (int daub = 0; daub < 3; ++daub)
        EXPECT_EQ(scoreOf(awaitCalledCell()), 400);
    EXPECT_EQ(text("doubled"), "+400");
    waitGone(button, 1);
    EXPECT_EQ(scoreOf(awaitCalledCell()), 200);
}

TEST_F(PowerupJourney, LuckyDaubsWithNothingToMarkJustFinish)
{
    // The server finds no cell to mark, so the power-up has to end without sending a
    // triggerPowerUp.
    sandbox().traffic().rewriteResponses(
        "usePowerUp", [](smartfox::Object& reply) { reply.put("auto_mark_pos_by_uuid", smartfox::Array()); });
    use("autoMark");
    waitGone(button, 1);
    EXPECT_EQ(sent("triggerPowerUp"), 0u);
}

} // namespace
