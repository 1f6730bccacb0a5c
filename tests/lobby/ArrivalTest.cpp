/*
 * Checks what meets a player on arriving in the lobby: account notices, rating requests, offers,
 * the downloaded background, the tutorial's level-up and a newly unlocked game. Fixtures that
 * shape the login are patched before arrive(), since the lobby acts on that reply; later steps
 * change shared singletons or raise events by hand. Log counts stand in for popups where it
 * matters how often something was triggered. A separate test covers the parsing of app links.
 */
#include "backend/SocialImpl.h"
#include "core/events/EconomyEvents.h"
#include "core/events/LobbyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "economy/shop/Shop.h"
#include "engine/widgets/Image.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/popups/AppLinkLog.h"
#include "lobby/popups/PopupSocialHandler.h"
#include "lobby/popups/UnlockNewGameView.h"
#include "progression/tutorial/TutorialManager.h"
#include "tests/lobby/LobbyTest.h"
#include "ui/popups/PopupManager.h"

namespace {

using ArrivalTest = LobbyTest;

TEST_F(ArrivalTest, ADuplicateAccountGetsItsNoticeAndNoOffers)
{
    sandbox().fixtures().patch("account", R"({"login": {"is_duplicate": true}})");
    arrive();
    EXPECT_TRUE(find("popup_duplicate"));
    // The missing key is the trace that the offers were not gone through behind the notice.
    EXPECT_FALSE(Storage::GetInstance().UserData().contains("seen_presonal"));
}

TEST_F(ArrivalTest, TheRatingIsAskedForOnTheFirstReturnOnly)
{
    sandbox().fixtures().patch("account", R"({"enable_rate_us": true})");
    // The first arrival must stay quiet even though the account allows the request; the next
    // return asks, and the one after that does not.
    arrive();
    EXPECT_FALSE(find("popup_rate_up"));
    returnToLobby();
    wait("popup_rate_up");
    back();
    returnToLobby();
    EXPECT_FALSE(find("popup_rate_up"));
}

TEST_F(ArrivalTest, LevelUpsAskForARatingEverMoreOftenUntilOneIsGiven)
{
    start();
    // The levels tell the steps apart: 208 divides by 8 but not by 10, and 605 by 5 but not by 8.
    // Among the refused, 210 would fit steps of ten and 608 steps of eight, so a step kept beyond
    // its range is caught.
    for (const int level : {10, 200, 208, 600, 605})
        EXPECT_TRUE(PopupSocialHandler::isEligibleForRateUs(level)) << level;
    for (const int level : {8, 201, 210, 601, 608})
        EXPECT_FALSE(PopupSocialHandler::isEligibleForRateUs(level)) << level;
    Storage::SetVar("rated", true);
    // Level 10 was eligible above, so the refusal here comes from the stored rating alone.
    EXPECT_FALSE(PopupSocialHandler::isEligibleForRateUs(10));
}

TEST_F(ArrivalTest, TheLobbysOffersWaitForTheShopAndRunOncePerSignIn)
{
    // Keeps the shop from becoming ready by itself, so the test decides when the waiting offers
    // may run.
    config.setValue("desktop.storeUnavailable", true);
    arrive();
    const auto offer = std::make_shared<PopupVO>();
    // One offer with two triggers: entering the lobby, and entering game 50.
    offer->Triggers = {{PopupVO::eTriggerType::enter_lobby}, {PopupVO::eTriggerType::enter_game_id, 50}};
    SocialEngine::backend().PopupVOs().push_back(offer);
    const auto openings = [&] { return logged("popup enter lobby: "); };

    // Reaching this state releases the lobby offers, which is why the offer is added before it.
    SocialEngine::backend().Shop->SetState(Shop::eShopState::BILLING_SUPPORT);
    EXPECT_EQ(openings(), 1);
    returnToLobby();
    EXPECT_EQ(openings(), 1);

    // Game 7 matches neither trigger, so the count stays at 1; game 50 below raises it to 2.
    Events::instance().Raise(UIEnterGame{{"game_id", 7}});
    EXPECT_EQ(openings(), 1);
    Events::instance().Raise(UIEnterGame{{"game_id", 50}});
    EXPECT_EQ(openings(), 2);

    // A feature that is due to be unlocked holds every offer back.
    TutorialManager::GetInstance().GetTutorialStep(TutorialManager::TutorialType::po_enter_lobby)->IsFinish = false;
    Events::instance().Raise(UIEnterGame{{"game_id", 50}});
    EXPECT_EQ(openings(), 2);
}

TEST_F(ArrivalTest, TheLastGoodDownloadedBackgroundBeforeABadOneIsShown)
{
    arrive();
    // The picture 8 pixels high is the bad one. The search stops there, so b with its height of 30
    // is shown, although d after it would be good.
    for (const auto& [name, height] : {std::pair("a", 20), std::pair("b", 30), std::pair("c", 8), std::pair("d", 40)}) {
        QImage picture(20, height, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // The file names have no extension, so the format has to be given or QImage could not tell
        // how to write them.
        ASSERT_TRUE(picture.save(config.dataPath(QString("Download_background_") + name), "png"));
    }
    returnToLobby();
    EXPECT_EQ(Scene::require<Image>(wait("background"))->sprite().size().height(), 30);
}

TEST_F(ArrivalTest, TheTutorialsLevelUpClosesByItselfAndFinishesItsStep)
{
    arrive();
    const auto isFinished = [] {
        return TutorialManager::GetInstance().IsFinish(TutorialManager::TutorialType::level_up);
    };
    Events::instance().Raise(SocialLevelUpEvent{{"level", 2}, {"coins", 1500.0}});
    // At 3.5 seconds the popup still stands and its step is open; by 4.5 it has closed without a
    // tap and finished the step.
    step(3.5);
    EXPECT_EQ(text("popup_TutorialLevelUp/amount"), "1,500");
    EXPECT_FALSE(isFinished());
    step(1);
    EXPECT_FALSE(find("popup_TutorialLevelUp"));
    EXPECT_TRUE(isFinished());
}

TEST_F(ArrivalTest, ANewGameIsOfferedAtExactlyItsLevelAndOnlyAfterItsShow)
{
    arrive();
    const auto game = SocialEngine::backend().LobbyModel->LobbyButtons().front();
    // With the game at level 40, a player at 41 is too late and gets nothing. At 40 a loyalty
    // level of 3 still blocks it, and only with that at 0 is the game returned.
    game->Level = 40;
    Storage::GetInstance().setLevel(41);
    EXPECT_FALSE(UnlockNewGameView::GetGameForLevel());
    Storage::GetInstance().setLevel(40);
    game->LoyaltyLevel = 3;
    EXPECT_FALSE(UnlockNewGameView::GetGameForLevel());
    game->LoyaltyLevel = 0;
    ASSERT_EQ(UnlockNewGameView::GetGameForLevel(), game);

    PopupManager::GetInstance()->AddPopup("popup_unlock_game");
    step(2);
    // Two seconds in, the show is still running: play is out of reach and there is no close
    // button, so the player cannot cut it short.
    EXPECT_FALSE(isReachable(find("popup_unlock_game/play")));
    EXPECT_FALSE(find("popup_unlock_game/close"));
    tap("popup_unlock_game/play");
    wait("popup_game_loader");
    EXPECT_FALSE(find("popup_unlock_game"));
    // Starting from the popup must also record the game as recently played, here as the single
    // entry.
    EXPECT_EQ(Storage::RecentPlayedMachines(), List<int>{game->id});
}

TEST(AppLinkLog, AQueryKeepsOnlyValuesThatArePlain)
{
    // A repeated key gathers its values with a comma, so ids=1 and ids=2 become "1,2".
    EXPECT_EQ(AppLinkLog::ParseQueryString("app://x?ids=1&ids=2&bare&odd=a=b").get("ids").text(), "1,2");
    // Text without a question mark is read as the query itself. A part without "=" and one with
    // two of them both keep their key but get an empty value.
    EXPECT_EQ(Value(AppLinkLog::ParseQueryString("bare&odd=a=b")).text(), R"({"bare":"","odd":""})");
}

} // namespace
