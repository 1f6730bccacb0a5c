/*
 * Plays the lobby as a player does: each test prepares a sandbox player, enters the lobby, taps
 * controls by name and reads back labels, popups and the balance that the backend holds. Player
 * data and the introduction switch are set before the arrival that is to show them. Rewards for
 * the way back are queued in RewardManger and come out through the return to the lobby. Waits
 * follow what must appear, while fixed steps leave time for what must not appear.
 */
#include "core/root/RewardManger.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "economy/rewards/RewardKinds.h"
#include "engine/app/Application.h"
#include "engine/widgets/Image.h"
#include "progression/ladder/PopupRank.h"
#include "progression/ladder/RankManager.h"
#include "sandbox/economy/HeldRewards.h"
#include "sandbox/progression/Levels.h"
#include "tests/lobby/LobbyTest.h"

namespace {

using sandbox::Player;

class LobbyJourney : public LobbyTest {
protected:
    /// A room sets its trophies aside like this, for the way back.
    void returnWithTrophies(int trophies)
    {
        // The trophies are queued before the return, because the return is the trigger they are
        // filed under.
        RewardManger::Instance()->Add(RewardManger::ETriggerType::back_to_lobby,
                                      std::make_shared<RewardTrophy>(trophies));
        returnToLobby();
    }
};

TEST_F(LobbyJourney, PlayWithOneCoinTooFewOpensTheShopAndWithEnoughEntersTheRoom)
{
    // The second ticket costs 250, as the bet below confirms, so 249 is the highest balance that
    // fails and 250 the lowest that enters.
    arriveAs([](Player& player) { player.coins = 249; });
    tap("next_ticket");
    tap("play");
    wait("popup_bank");
    // A loader that started in spite of the shop would need a moment to show; without this second
    // its absence would prove little.
    step(1);
    EXPECT_FALSE(find("popup_game_loader"));
    EXPECT_EQ(RankManager::Instance()->m_CurrentBet, 250);

    back();
    arriveAs([](Player& player) { player.coins = 250; });
    tap("next_ticket");
    tap("play");
    waitUntil("the room", [] { return SocialEngine::instance->getCurrentViewName() == "Blackout50"; });
    EXPECT_FALSE(find("popup_bank"));
}

TEST_F(LobbyJourney, ALadderBonusIsCollectedOnce)
{
    arriveAs([](Player& player) { player.trophies = 60; });
    EXPECT_EQ(text("waiting_bonus/count"), "2");
    tap("waiting_bonus");
    step(1);

    // The lower bonus stands second. Its button stays until the backend answers, but a second tap meanwhile sends
    // nothing more.
    fault("action update_user_bonus delay 1");
    tap("popup_rank/collect#1");
    tap("popup_rank/collect#1");
    waitForText("coins", "5,500");
    // Three seconds outlast the delayed answer, so a second request or a second credit would have
    // shown by now.
    step(3);
    EXPECT_EQ(posts("update_user_bonus"), 1);
    EXPECT_EQ(text("coins"), "5,500");
    EXPECT_EQ(player().coins, 5500);
    EXPECT_EQ(text("waiting_bonus/count"), "1");

    // With the lower bonus gone one button is left, so the name needs no index.
    tap("popup_rank/collect");
    waitForText("chips", "25");
    EXPECT_FALSE(find("waiting_bonus"));
    EXPECT_TRUE(find("next_bonus"));

    // A new arrival shows that the collection outlives the lobby in which it was made.
    arriveAgain();
    tap("league");
    wait("popup_rank/amount");
    EXPECT_FALSE(find("popup_rank/collect"));
    EXPECT_EQ(text("coins"), "5,500");
}

TEST_F(LobbyJourney, APromotionOpensTheLadderAnimatedAndAGainInsideTheLeagueDoesNot)
{
    // The league ends at 100 trophies: 80 + 10 = 90 stays inside it, while the later 90 + 30 = 120
    // crosses into the next.
    arriveAs([](Player& player) { player.trophies = 80; });
    returnWithTrophies(10);
    waitForText("trophies", "90");
    step(2);
    EXPECT_EQ(text("stage"), "90 / 100");
    EXPECT_FALSE(find("popup_rank"));

    returnWithTrophies(30);
    const PopupRank* ladder = Scene::require<PopupRank>(wait("popup_rank"));
    // The slider is sampled three times: at the old 90 after two frames, strictly between after a
    // second, and exactly at 120 after another. A ladder that jumped straight to its end would
    // fail the first two.
    frames(2);
    const QQuickItem* slider = wait("popup_rank/slider");
    EXPECT_FLOAT_EQ(slider->height(), ladder->sliderLength(90));
    step(1);
    EXPECT_GT(slider->height(), ladder->sliderLength(90));
    EXPECT_LT(slider->height(), ladder->sliderLength(120));
    step(1);
    EXPECT_FLOAT_EQ(slider->height(), ladder->sliderLength(120));
    EXPECT_EQ(text("marker"), "120");

    tap("popup_rank/close");
    waitGone("popup_rank");
    EXPECT_EQ(text("league"), "Silver League");
    EXPECT_EQ(text("ladder/price"), "250");
}

TEST_F(LobbyJourney, ANewPlayerSeesTheSlidesOnce)
{
    // Set before the arrival, since it decides whether the slides come up.
    showsIntroduction = true;
    arrive();
    for (const QString topic : {"daub", "bingo", "powerups", "ladder"}) {
        // Waiting for each slide by name fixes their order and keeps a tap from landing on the
        // slide before. The fourth tap closes the popup.
        wait("slide_" + topic);
        tap("next");
    }
    waitGone("popup_tutorial_ppt");

    arriveAgain();
    EXPECT_FALSE(find("popup_tutorial_ppt"));
}

TEST_F(LobbyJourney, SkippingTheSlidesAsksFirst)
{
    showsIntroduction = true;
    arrive();
    // Moving on to the second slide first lets the answer "no" prove that the player stays where
    // they were and is not sent back to the start.
    tap("next");
    tap("skip");
    tap("no");
    waitGone("popup_text_dialogue");
    EXPECT_TRUE(find("slide_bingo"));
    // Declining must leave the flag unset, or the slides would count as seen. The default of false
    // makes a flag that was never stored read the same.
    EXPECT_FALSE(Storage::GetVar("local_tutorials", false));

    tap("skip");
    tap("yes");
    step(1);
    EXPECT_TRUE(isReachable(find("play")));
    EXPECT_TRUE(Storage::GetVar("local_tutorials", false));
}

TEST_F(LobbyJourney, WhatOpensNothingTakesNoTapAndTheClubButtonTakesOnesOnceItOpens)
{
    arrive();
    step(1);
    for (const char* name : {"portrait", "chips", "trophies", "prize", "next_bonus", "clubButton"}) {
        // Existence is asserted first, because a missing control would otherwise be mistaken for
        // one that takes no tap.
        ASSERT_TRUE(find(name)) << name;
        EXPECT_FALSE(answersTaps(find(name))) << name << " takes a tap";
    }

    const qint64 experience = sandbox::experienceOfLevel(sandbox(), 20);
    arriveAs([&](Player& player) {
        player.level = 20;
        // Level and experience have to agree, so experience is raised to what level 20 needs, and
        // a player who already has more keeps it.
        player.xp = std::max(player.xp, experience);
    });
    EXPECT_TRUE(answersTaps(wait("clubButton")));
}

TEST_F(LobbyJourney, BonusesNotYetReachedKeepTheirColours)
{
    arrive();
    tap("league");
    wait("popup_rank");
    step(1);
    const auto* path = qobject_cast<const Image*>(find("popup_rank/path"));
    ASSERT_TRUE(path);
    // What is not yet reached is told by a fainter picture, not by a grey one, so both properties
    // are checked.
    EXPECT_FALSE(path->isGrey());
    EXPECT_LT(path->opacity(), 1);
}

TEST_F(LobbyJourney, TheBackKeyClosesAPopupFirstAndThenAsksBeforeLeaving)
{
    arrive();
    tap("league");
    wait("popup_rank");
    back();
    waitGone("popup_rank");
    EXPECT_FALSE(find("popup_text_dialogue"));

    back();
    wait("=Do you really want to leave the game?");
    tap("no");
    waitGone("popup_text_dialogue");
    // Leaving shows as a paused application, so "no" must not pause it and "yes" below must.
    EXPECT_FALSE(Application::instance().isPaused());

    back();
    tap("yes");
    waitUntil("the app to leave", [] { return Application::instance().isPaused(); });
}

TEST_F(LobbyJourney, WinningsAndPurchasesThatWaitAreEachShownAndPaidOnce)
{
    arriveAs([](Player& player) {
        holdRound(player, sandbox::RoundKind::Interrupted, 500, 1200);
        holdPurchase(player, 3000, 0);
    });
    tap("collect_secret_bank_item/collect");
    waitForText("popup_pending_round-PopupSocialHandler/amount", "1,200");
    // Going back while the round's popup is still open gives it a chance to be offered or paid
    // twice.
    returnToLobby();
    tap("popup_pending_round-PopupSocialHandler/collect");
    // 9,200 is 5,000 and the purchase's 3,000 and the round's 1,200; paying either twice would
    // overshoot it.
    waitForText("coins", "9,200");
    EXPECT_EQ(player().coins, 9200);
    EXPECT_TRUE(isReachable(find("play")));
}

} // namespace
