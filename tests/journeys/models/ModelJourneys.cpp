/*
 * Signs in against the sandbox and checks what the game's models hold afterwards, mostly without
 * touching the screen. Fixture patches and reply rewrites come before the sign-in, since that is
 * when the models are built from the replies. Two tests also launch the game in another process,
 * one to have a first start before this one, the other to pass a command line.
 */
#include "backend/records/FreeGameVO.h"
#include "clubs/model/ClubModel.h"
#include "clubs/model/ClubSeasonVO.h"
#include "core/localization/Localization.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "economy/offers/PigBankVO.h"
#include "economy/offers/RewardAdVO.h"
#include "economy/offers/SuperOfferVo.h"
#include "economy/offers/WheelVO.h"
#include "economy/rewards/FreeGameManager.h"
#include "lobby/model/LobbyModel.h"
#include "progression/ladder/RankManager.h"
#include "progression/missions/MissionModel.h"
#include "progression/puzzles/AlbumVO.h"
#include "progression/tutorial/TutorialManager.h"
#include "tests/support/Models.h"
#include "tools/harness/OtherProcess.h"

namespace {

using ModelJourney = ModelTest;

TEST_F(ModelJourney, ASignInBuildsEveryModel)
{
    sandbox().fixtures().patch("free_games", R"({"free_card": {"count": 2}})");
    signIn();
    // The club season is not there as soon as the sign-in ends, and the pointer is null until it
    // is. It is read further down, so it is waited for here.
    waitUntil("the club season", [] { return backend().ClubModel->ClubSeasonData != nullptr; });
    // A record that cannot be read is logged and left out, which the checks on single values below
    // might not notice.
    EXPECT_EQ(logged("Skipped a malformed"), 0);

    EXPECT_EQ(backend().LobbyModel->GetMachineMoneyData(50)->ReferenceID, "Blackout50");
    EXPECT_EQ(FreeGameManager::Instance().FreeCardData()->Count, 2);
    EXPECT_EQ(backend().LoyaltyVO()->PrivilegeDictionary().count(), 7);
    EXPECT_EQ(backend().MissionModel->GetCurrentMission(EMissionType::BingoGame)->Description(),
              "Collect the hourly bonus");
    EXPECT_EQ(backend().Albums.count(), 2);
    EXPECT_EQ(backend().Albums[0]->CurrentState, AlbumVO::State::Process);
    EXPECT_FALSE(backend().ClubModel->IsOutdate());
    EXPECT_EQ(backend().ClubModel->ClubSeasonData->ClubList[0]->UpOrDown, 1);
    EXPECT_EQ(TutorialManager::GetInstance().GetTutorialStep(TutorialManager::TutorialType::club_system)->Level, 10);
    EXPECT_FALSE(TutorialManager::GetInstance().HaveUnlockSystem());

    const auto& contents = backend().ExternalContents;
    // Counts by the Type member of each content, with the member pointer as the projection.
    EXPECT_EQ(std::ranges::count(contents, ExternalContentVO::TypeEnum::po, &ExternalContentVO::Type), 3);
    EXPECT_TRUE(backend().SuperOfferVo()[0]->GetIsOpen());
    EXPECT_TRUE(backend().ThreePoVo()[0]->GetIsOpen());
    EXPECT_EQ(backend().GetWheelVo()->GetWheelCoins().count(), 16);
    EXPECT_EQ(backend().PigBankVO()->MaxValue, 100000);
    EXPECT_EQ(backend().RewardAdVO()->CountLeft(), 5);
}

TEST_F(ModelJourney, TheLadderIsOneThatThePanelCanShowAndANewPlayerCanEnter)
{
    signIn();
    const RankManager& ladder = *RankManager::Instance();
    ASSERT_EQ(ladder.GetLadderConfigs().count(), 8);
    // The first ticket of the current league must cost no more than a new player owns. The list
    // holds text, so the price is converted before the comparison.
    EXPECT_LE(ladder.GetCurrentLadderConfig()->m_TicketCoinsList[0].toDouble(), storage.Coins());
    for (const auto& league : ladder.GetLadderConfigs()) {
        // Asks for the stage at exactly the trophies where a league begins. It has to be that
        // league's own stage 0, without rewards. A boundary wrong by one would give the last stage
        // of the league before.
        const auto opening = ladder.GetCurrentLadderBonusConfig(league->m_Trophy);
        EXPECT_EQ(std::tuple(opening->m_Trophy, opening->m_LadderLevel, opening->m_LadderStageIndex),
                  std::tuple(league->m_Trophy, league->m_Level, 0));
        EXPECT_TRUE(opening->m_RewardItems.empty());
        EXPECT_EQ(league->m_TicketCoinsList.count(), league->m_WinCoinslist.count());
        EXPECT_TRUE(Localization::instance().HasKey(league->m_Name) &&
                    Localization::instance().HasKey(league->m_League));
        EXPECT_TRUE(Sprite::exists("leagues/" + league->m_Icon));
    }
}

TEST_F(ModelJourney, ASignInSurvivesAReplyWithoutItsOptionalBlocks)
{
    // Builds a new reply from the keys named here instead of deleting the optional ones, so a
    // block added to the sandbox later is left out as well.
    sandbox().traffic().rewriteReplies("guest_connect.php", [](sandbox::Json& reply) {
        sandbox::Json least;
        for (const char* key : {"status", "time", "sid", "user", "guest", "score", "levelMultiplier",
                                "chipsLevelMultiplier", "mobile_data"})
            least[key] = reply.at(key);
        // The button list sits inside a block that has to stay, so it is removed on its own.
        // LobbyButtons() is expected to be empty because of it.
        least["mobile_data"].erase("icon_list");
        reply = least;
    });
    signIn();
    step(3);

    EXPECT_TRUE(find("Lobby"));
    // One request shows that the game took the bare reply at the first try and did not start the
    // sign-in over.
    EXPECT_EQ(requests("guest_connect.php").size(), 1u);
    EXPECT_TRUE(backend().LobbyModel->LobbyButtons().empty());
    EXPECT_TRUE(backend().MissionModel->NoMission());
    EXPECT_TRUE(backend().Albums.empty());
    EXPECT_FALSE(backend().ClubModel->IsSeason);
    EXPECT_FALSE(RankManager::Instance()->GetCurrentLadderConfig());
    EXPECT_FALSE(TutorialManager::GetInstance().IsActive);
    EXPECT_EQ(backend().LoyaltyVO()->PurchaseBonus(), 0);
}

TEST_F(ModelJourney, AFirstStartRecordsSignUpSignInAndLobbyInOrderAndTheNextNoSignUp)
{
    // The first start runs in a process of its own but on this test's data directory, so the
    // sign-in after it finds what the first run stored and counts as a return.
    OtherProcess& firstRun = launchAnother(config.dataDir);
    signInAsGuest(*this, firstRun);
    step(2);
    // Quitting has to come before the second sign-in, as it gives the "kinesis exit" that parts
    // the two runs in the expected list.
    firstRun.quit();
    signIn();
    step(2);

    QStringList events = analyticsEvents();
    // Screen views are taken out, so that the list compares only the events of signing up, signing
    // in and entering.
    events.removeAll("firebase screen_view");
    EXPECT_EQ(events.join(", "),
              "singular open_app, singular sign_up, firebase sign_up, kinesis signup, pushwoosh first_login, "
              "firebase login, kinesis login, singular sign_in, singular enter_lobby, kinesis exit, "
              "singular open_app, firebase login, kinesis login, singular sign_in, singular enter_lobby");
}

TEST_F(ModelJourney, ADeepLinkOnTheCommandLineBringsItsBonusIdToTheLoginRequest)
{
    // The link is given as a command-line argument, and its bonus_id has to turn up in the query
    // of the one login request.
    signInAsGuest(*this, launchAnother({}, {"kelvora://open?bonus_id=summer26"}));
    ASSERT_EQ(requests("guest_connect.php").size(), 1u);
    EXPECT_EQ(requests("guest_connect.php").front().query["bonus_id"], "summer26");
}

} // namespace
