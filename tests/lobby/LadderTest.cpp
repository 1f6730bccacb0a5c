/*
 * Plays the trophy ladder through the running app. What the backend says is arranged first, by
 * rewriting the sign-in reply or changing the player's record, because the ladder arrives with the
 * sign-in; only then does a test enter the lobby. From there trophies are added on the client, and
 * the labels, bar and popup are compared with what RankManager holds.
 */
#include "core/assets/AssetManager.h"
#include "core/events/ProgressionEvents.h"
#include "engine/widgets/Image.h"
#include "progression/ladder/LadderAssetConfig.h"
#include "progression/ladder/PopupRank.h"
#include "progression/ladder/RankManager.h"
#include "tests/lobby/LobbyTest.h"

namespace {

using sandbox::Player;

class LadderTest : public LobbyTest {
protected:
    void moveTo(int trophies)
    {
        // AddTrophy takes a gain, not a total: going to 1,000,000 from 37 adds 999,963. The effect
        // event carries the same gain.
        const int gain = trophies - RankManager::Instance()->GetRankTrophyCount();
        RankManager::Instance()->AddTrophy(gain);
        Events::instance().Raise(UIOnTrophyEffectStart(gain));
        step(1.2);
    }
    void editLadder(std::function<void(Json&)> edit)
    {
        sandbox().traffic().rewriteReplies("guest_connect.php", [edit](Json& reply) { edit(reply["ladder"]); });
    }
    qreal barWidth() { return wait("stage_head")->width(); }
};

TEST_F(LadderTest, TheArrowsWrapAndATicketThatTheNewLeagueLacksFallsBackToTheFirst)
{
    editLadder([](Json& ladder) {
        ladder["ladder_settings"][1].update({{"ticketcoinsList", "1000"}, {"wincoinslist", "4000"}});
    });
    arrive();
    // The first ticket costs 100 and the last 500, so one step back from the first wraps to 500
    // and one step on returns to 100.
    tap("previous_ticket");
    EXPECT_EQ(text("price"), "500");
    EXPECT_EQ(text("prize"), "Win up to 1,500");
    tap("next_ticket");
    EXPECT_EQ(text("price"), "100");
    // Leaves the 500 ticket chosen, which the league reached at 100 trophies does not offer.
    tap("previous_ticket");

    moveTo(100);
    EXPECT_EQ(text("ladder/price"), "1,000");
    EXPECT_FALSE(find("next_ticket"));
}

TEST_F(LadderTest, TheBarFillsStageByStageAndIsFullWithoutATipAtTheTop)
{
    editLadder([](Json& ladder) {
        // Leaves the bonus at 50 as the one uncollected, so the tip can only point there.
        for (Json& bonus : ladder["ladder_trophy_bonus_settings"])
            bonus["is_collected"] = bonus["trophy"] != 50;
    });
    arrive();
    EXPECT_EQ(barWidth(), 0);
    EXPECT_FALSE(find("next_bonus"));

    // Four stages of 185 units, and 12 of the second's 25 trophies.
    moveTo(37);
    // The first stage ends at 25 trophies, so 37 is 12 into the second: 185 * 12 / 25 = 88.8,
    // expected without its fraction.
    EXPECT_EQ(barWidth(), 185 + 88);
    EXPECT_NEAR(middleOf(wait("next_bonus")).x(), middleOf(wait("stage")).x(), 2);

    Events::instance().Raise(OnServerRankBonusCollect("50"));
    moveTo(1'000'000);
    EXPECT_EQ(barWidth(), 740);
    EXPECT_FALSE(find("next_bonus"));
    EXPECT_FALSE(find("waiting_bonus"));
}

TEST_F(LadderTest, MoreThanNineWaitingBonusesAreNotCountedOut)
{
    arriveAs([](Player& player) { player.trophies = 600; });
    EXPECT_EQ(text("waiting_bonus/count"), "9");
    // Reaching the next bonus adds a tenth waiting one, where the counter stops giving the number.
    moveTo(RankManager::Instance()->GetNextLadderBonusConfig()->m_Trophy);
    EXPECT_EQ(text("waiting_bonus/count"), "9+");
}

TEST_F(LadderTest, TheSliderReachesTheMiddleOfEveryEntryAndMovesEvenlyBetweenThem)
{
    arrive();
    tap("league");
    step(1);
    const PopupRank& popup = *Scene::require<PopupRank>(wait("popup_rank"));
    const List<QQuickItem*> entries = Scene::children(popup.m_List);
    const LadderBonusConfigs& stages = RankManager::Instance()->GetLadderBonusConfigs();
    ASSERT_EQ(entries.count(), stages.count());
    for (int i = 0; i < stages.count(); ++i) {
        // The list holds its entries from the highest stage down, so the index runs backwards.
        const QQuickItem* entry = entries[entries.count() - 1 - i];
        // y grows downwards while the slider grows from the bottom, hence the subtraction.
        const qreal middle = popup.m_List->height() - entry->y() - entry->height() / 2;
        EXPECT_FLOAT_EQ(popup.sliderLength(stages[i]->m_Trophy), middle) << stages[i]->m_Trophy;
    }
    for (const int from : {100, 150, 250})
        EXPECT_FLOAT_EQ(2 * popup.sliderLength(from + 25), popup.sliderLength(from) + popup.sliderLength(from + 50));
}

TEST_F(LadderTest, EveryPictureAskedForWhileTheArtLoadsIsServed)
{
    arrive();
    // Without the preloaded assets the pictures cannot be served at once, so the three requests
    // have to wait together.
    AssetManager::instance->m_PreloadedAssets.clear();
    QQuickItem* screen = show("Item { LadderArt {} Image {} Image {} Image { source: 'icons/coin' } }");
    const List<Image*> images = Scene::findAllInChildren<Image>(screen);
    auto* art = Scene::require<LadderArt>(screen);
    art->show(images[0], "gold", "LadderIcon");
    art->show(images[1], "chips_1", "Bonus");
    // "gold" was found under "LadderIcon" but is not under "Bonus", so this image ends up empty
    // although it began with a source.
    art->show(images[2], "gold", "Bonus");
    ASSERT_FALSE(images[0]->sprite());

    waitUntil("the art", [&] { return bool(images[0]->sprite()); });
    EXPECT_EQ(images[0]->sprite().name(), "gold");
    EXPECT_EQ(images[1]->sprite().name(), "chips_1");
    EXPECT_FALSE(images[2]->sprite());
}

TEST_F(LadderTest, WithoutALadderNothingCanBePlayedAndNothingBreaks)
{
    patchLogin({{"ladder", nullptr}});
    arrive();
    tap("next_ticket");
    tap("play");
    step(1);
    EXPECT_EQ(logged("#Rank# OnClickRightBtn m_CurrentLadderConfig == null"), 1);
    tap("league");
    waitForText("marker", "0");
}

} // namespace
