/*
 * Builds small ladders of leagues and bonuses, hands them to a RankManager living in a scene, and
 * checks where a trophy count places the player. A ladder has to be loaded through InitData before
 * there is a current league. After that, trophies are added directly and collected bonuses are
 * announced through the global events.
 */
#include "progression/ladder/RankManager.h"
#include "core/events/ProgressionEvents.h"
#include "tests/support/Models.h"

namespace {

// Makes the ladder data from trophy thresholds. A bonus uses its threshold as its id, which is why
// the tests can collect one by naming "300".
Dict ladderOf(const List<int>& leagues, const List<int>& bonuses, int trophies)
{
    const Dict league = table(R"({"id": 1, "name": "n", "referenceID": "Blackout", "gameId": 50, "in_game_bg_url": "",
                                  "ticketcoinsList": "100,,200", "wincoinslist": "1,2,3", "league": "l"})");
    const Dict bonus = table(R"({"reward_items": [{"type": "coins", "data": 5}], "is_collected": "FALSE"})");
    const Array settings, stages;
    // Levels follow from the order of the thresholds: the count is still 0 for the first league,
    // which gets level 1.
    for (const int threshold : leagues)
        settings.add(changed(league, {{"level", settings.count() + 1}, {"trophy", threshold}}));
    for (const int threshold : bonuses) {
        const Dict place{{"id", threshold}, {"trophy", threshold}};
        // A bonus at the threshold of a league marks the start of that league and has no rewards;
        // the others pay 5 coins and are not yet collected.
        stages.add(leagues.contains(threshold) ? changed(place, {{"reward_items", Array()}}) : changed(bonus, place));
    }
    return {{"ladder_level", 1},
            {"ladder_trophy", trophies},
            {"ladder_settings", settings},
            {"ladder_trophy_bonus_settings", stages}};
}

class RankManagerTest : public StageTest {
protected:
    void SetUp() override
    {
        ladder = Scene::require<RankManager>(show("Item { RankManager {} }"));
        frames();
    }
    void startAt(int trophies)
    {
        ladder->InitData(ladderOf({0, 1000, 3000}, {0, 300, 600, 1000, 1500, 3000, 4000}, trophies));
    }

    RankManager* ladder = nullptr;
};

TEST_F(RankManagerTest, BonusesAreTheStagesOfTheirLeagues)
{
    startAt(1200);
    QStringList places;
    for (const auto& bonus : ladder->GetLadderBonusConfigs())
        places.append(QString("%1.%2").arg(bonus->m_LadderLevel).arg(bonus->m_LadderStageIndex));
    // The stage index starts again at 0 with each league. The bonus at 600 is 1.2, and the one at
    // 1000, where league 2 begins, is 2.0.
    EXPECT_EQ(places.join(' '), "1.0 1.1 1.2 2.0 2.1 3.0 3.1");
    EXPECT_EQ(ladder->GetCurrentLadderConfig()->m_Level, 2);
    // The list is "100,,200", and the empty entry between the commas counts as one.
    EXPECT_EQ(ladder->GetCurrentLadderConfig()->m_TicketCoinsList.count(), 3);
    EXPECT_EQ(ladder->GetCurrentLadderBonusConfigs().count(), 2);
}

TEST_F(RankManagerTest, TheNextBonusLiesAboveTheCountButAtAGivenNumber)
{
    startAt(600);
    EXPECT_EQ(ladder->GetCurrentLadderBonusConfig()->m_Trophy, 600);
    // Without an argument the bonus must lie above the player's 600. With a given number one
    // exactly there will do, and past the last threshold of 4000 there is none.
    EXPECT_EQ(ladder->GetNextLadderBonusConfig()->m_Trophy, 1000);
    EXPECT_EQ(ladder->GetNextLadderBonusConfig(600)->m_Trophy, 600);
    EXPECT_FALSE(ladder->GetNextLadderBonusConfig(4001));
}

TEST_F(RankManagerTest, BonusesWaitFromBeingReachedUntilCollectedOrLostAgain)
{
    startAt(650);
    // At 650 trophies the bonuses at 300 and 600 wait. The one at 0 is reached too, but has no
    // rewards to collect.
    EXPECT_EQ(ladder->GetNotCollectBonusConfigs()->count(), 2);
    // An id that no bonus has must leave the waiting ones as they are.
    Events::instance().Raise(OnServerRankBonusCollect("unknown"));
    Events::instance().Raise(OnServerRankBonusCollect("300"));
    EXPECT_EQ(ladder->GetFirstNotCollectBonusConfigs()->m_Id, "600");

    // The count stops at 0 instead of going negative, and the bonus at 600, reached before, is
    // lost again.
    ladder->AddTrophy(-5000);
    EXPECT_EQ(ladder->GetRankTrophyCount(), 0);
    EXPECT_TRUE(ladder->GetNotCollectBonusConfigs()->empty());
    ladder->InitData(ladderOf({0}, {50}, 49));
    // Loading a ladder with nothing reached leaves no list at all, unlike the empty list after the
    // loss above.
    EXPECT_FALSE(ladder->GetNotCollectBonusConfigs());
}

TEST_F(RankManagerTest, EachRiseIntoALeagueIsReportedAndNoFall)
{
    startAt(990);
    // The counts run 1000, 1010, 910 and 1010. The first and last steps cross the threshold of
    // 1000 upwards, so the total of reports goes to 1, stays there through the fall, and ends at
    // 2.
    for (const auto& [trophies, reports] : {std::pair(10, 1), {10, 1}, {-100, 1}, {100, 2}}) {
        ladder->AddTrophy(trophies);
        EXPECT_EQ(analyticsEvents().count("singular ladder_upgrade"), reports);
    }
}

TEST_F(RankManagerTest, AMalformedLadderLeavesTheOneBefore)
{
    // Before any ladder is loaded, adding trophies must do no harm.
    ladder->AddTrophy(5);
    EXPECT_FALSE(ladder->GetCurrentLadderConfig());
    startAt(650);
    // A league without its fields and a missing ladder are both rejected whole, so the 650
    // trophies stay.
    ladder->InitData(changed(ladderOf({0}, {0}, 1), {{"ladder_settings", Array{Dict()}}}));
    ladder->InitData(std::nullopt);
    EXPECT_EQ(ladder->GetRankTrophyCount(), 650);

    // Null settings, in contrast, are accepted: this ladder replaces the old one and has no
    // leagues to hold bonuses.
    ladder->InitData(changed(ladderOf({0}, {0}, 1), {{"ladder_settings", nullptr}}));
    EXPECT_TRUE(ladder->GetLadderBonusConfigs().empty());
}

} // namespace
