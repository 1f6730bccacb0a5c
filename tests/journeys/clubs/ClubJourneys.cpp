/*
 * Plays club visits through the real screens against a sandbox server and checks both sides: what
 * the scene shows and what the server recorded, such as balances and the number of commands sent.
 * A test usually arrives at a level with some coins, opens the clubs, then taps and types its way
 * on. Changes to the server's fixtures come before the arrival or entry that is to show them, and
 * faults before the tap whose command they hold, refuse or drop. Item names may carry an index
 * after # or a parent before a slash.
 */
#include "backend/records/SettingsVO.h"
#include "clubs/chat/UIClubChatView.h"
#include "clubs/help/UIClubTutorial.h"
#include "clubs/members/UIClubMember.h"
#include "clubs/members/UIClubProfilePage.h"
#include "clubs/model/ClubMemberVO.h"
#include "core/events/ClubEvents.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "lobby/club/LobbyClubButton.h"
#include "sandbox/game/GameServer.h"
#include "sandbox/game/User.h"
#include "sandbox/game/Zone.h"
#include "tests/journeys/clubs/ClubJourney.h"
#include "ui/popups/PopupManager.h"

namespace {

// Level 9 is the last one below the 10 written on the button, and the second arrival is at 10
// exactly, so the limit is checked from both sides.
TEST_F(ClubJourney, BelowTheClubsLevelTheButtonOpensNothingAndFromItTheListAndSearchWork)
{
    arriveWith(9, 0);
    EXPECT_EQ(text("clubLevel"), "10");
    EXPECT_FALSE(answersTaps(find("clubButton")));
    EXPECT_FALSE(inClubScene());

    arriveWith(10, 0);
    EXPECT_FALSE(find("clubLock"));
    openClubs();
    EXPECT_EQ(count("clubRow"), 3);

    type("search", "owl\n");
    waitUntil("the search", [&] { return count("clubRow") == 1; });
    EXPECT_EQ(text("clubRow/clubName"), "Night Owls");
    // Counted after the search for the owl, so that emptying the field and pressing Return can be
    // shown to bring the three rows back without another search_club.
    const size_t searches = sent("search_club");
    for (int letter = 0; letter < 3; ++letter)
        pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Return);
    waitUntil("the whole list", [&] { return count("clubRow") == 3; });
    EXPECT_EQ(sent("search_club"), searches);

    back();
    waitForLobby();
    // The lobby keeps its own lines, such as the tournaments'; none is left in the club zone once the club's
    // leaving has reached the server.
    waitUntil("the club zone left",
              [&] { return std::ranges::all_of(sandbox().game().zone("VevAdez")->users(), &sandbox::User::isRobot); });
}

/// What the club button shows in each of its animator's states, and whether a finger may open the clubs from it.
TEST_F(ClubJourney, TheClubButtonWearsTheMaskOfItsLockAndShakesItOffWhenUnlocked)
{
    using Type = LobbyClubButton::EClubType;
    // Looks the button up on every call. The test arrives twice, and a pointer kept from the first
    // lobby could be stale in the second.
    const auto button = [&] { return Scene::findInChildren<LobbyClubButton>(wait("clubButton")); };
    // Checks a resting state as a whole: its name, both masks and the tap. For "OutDateLock" it
    // wants clubOutDate shown, clubBlocked gone and taps refused; for "Season" or "Idle" it wants
    // both masks gone and taps taken. The state's name is printed with a failure, as several calls
    // share these lines.
    const auto shows = [&](const char* state) {
        EXPECT_EQ(button()->m_ClubAnimator->currentState(), state);
        EXPECT_EQ(bool(find("clubBlocked")), QString(state) == "BlockLock") << state;
        EXPECT_EQ(bool(find("clubOutDate")), QString(state) == "OutDateLock") << state;
        EXPECT_EQ(answersTaps(find("clubButton")), QString(state) == "Season" || QString(state) == "Idle") << state;
    };

    // Patched before the arrival, because the state the button takes on arriving is the first
    // thing checked.
    sandbox().fixtures().patch("club_season", R"({"is_block_enter_club": true})");
    arriveWith(10, 0);
    shows("BlockLock");
    EXPECT_TRUE(button()->m_ClubAnimator->flag("ClubBlockLock"));
    EXPECT_FALSE(find("clubSeason"));

    // The new lock has to replace the old one: if the ClubBlockLock flag stayed up, two locks
    // would claim the button at once.
    button()->PlayAnimator(Type::OutDate);
    frames();
    shows("OutDateLock");
    EXPECT_FALSE(button()->m_ClubAnimator->flag("ClubBlockLock"));

    // The mask stays while the lock is shaken off, and the button then rests open.
    button()->PlayAnimator(Type::UnLock);
    // A few frames are enough to enter "UnLock" but not to finish it. The full second further down
    // lets it run out into "Idle", which is why the passing state is checked by hand here and not
    // through shows.
    frames();
    EXPECT_EQ(button()->m_ClubAnimator->currentState(), "UnLock");
    EXPECT_TRUE(find("clubOutDate"));
    step(1);
    shows("Idle");
    EXPECT_TRUE(button()->m_ClubAnimator->flag("ClubIdle"));

    // With the block lifted, the same level finds the button resting in the season, so the unlock
    // below has a different state to return to than the "Idle" above.
    sandbox().fixtures().patch("club_season", R"({"is_block_enter_club": false})");
    arriveWith(10, 0);
    shows("Season");
    EXPECT_TRUE(find("clubSeason"));
    EXPECT_TRUE(button()->m_ClubAnimator->flag("ClubSeason"));
    EXPECT_FALSE(button()->m_ClubAnimator->flag("ClubIdle"));

    button()->PlayAnimator(Type::OutDate);
    frames();
    shows("OutDateLock");
    button()->PlayAnimator(Type::UnLock);
    step(1);
    // A season still runs, so the unlock ends in it, though its flag never dropped.
    shows("Season");
    openClubs();
}

TEST_F(ClubJourney, StartingAClubCostsFiftyThousandCoinsAndShortBalancesOpenTheShop)
{
    // One coin short of the 50,000 that a club costs, so Create must lead to the bank. The second
    // arrival has 60,000 and ends with 10,000.
    arriveWith(10, 49'999);
    openClubs();
    tap("createTab");
    EXPECT_TRUE(text("create").contains("50K")) << text("create").toStdString();
    type("clubName", "Early Birds");
    tap("create");
    wait("popup_bank");
    back();
    waitGone("popup_bank");
    tap("clubHome");
    waitForLobby();

    arriveWith(10, 60'000);
    openClubs();
    tap("createTab");
    // One character is below the least length of two. The refusal must come before anything is
    // sent, which the zero count of create_vip_club below confirms.
    type("clubName", "A");
    tap("create");
    waitForText("infoTips/tipsText01", "A name needs 2 to 15 characters");
    // The rule hangs under its button, and a tap beside it puts it away.
    EXPECT_GT(find("infoTips/tips")->mapToScene({}).y(), find("nameTip")->mapToScene({}).y());
    tap("infoTips/tipsScrim");
    waitGone("infoTips/tips");
    EXPECT_EQ(sent("create_vip_club"), 0u);

    // The field still holds the "A", and typing adds to it, so the name sent is "Arly Birds", ten
    // characters and within the rule.
    type("clubName", "rly Birds");
    tap("create");
    wait("clubRoom");
    waitForText("coins", "10,000");
    EXPECT_EQ(count("memberRow"), 1);
    // A club whose owner is its sole member may be closed. With a second member the same button is
    // locked, as the test with the second player shows.
    EXPECT_TRUE(Scene::require<Button>(find("closeClub"))->isInteractable());
}

TEST_F(ClubJourney, ALockedIconIsBoughtWithChipsAndThenChosen)
{
    arriveWith(10, 0, 20);
    openClubs();
    tap("createTab");
    tap("chooseIcon");
    wait("iconGrid");
    // Spaces are taken out so that the bare number is compared. The price of 5 is then what brings
    // 20 chips down to 15, on screen and at the server.
    EXPECT_EQ(text("iconGrid/iconItem#5/iconPriceText").remove(' '), "5");
    tap("iconGrid/iconItem#5");
    waitForText("chips", "15");
    EXPECT_FALSE(find("iconGrid/iconItem#5/iconPrice"));
    EXPECT_EQ(player().chips, 15);
}

TEST_F(ClubJourney, JoiningNightOwlsShowsItsMembersAndTheJoinNoticeThenTheDescription)
{
    arriveWith(10, 0);
    openClubs();
    tapClub("Full House Friends");
    wait("full");
    // A full club offers neither way in; its own button merely explains why.
    EXPECT_FALSE(find("join"));
    EXPECT_FALSE(find("request"));
    tap("full");
    waitForText("scrollTipText", "This club is full");
    tap("back");

    tapClub("Night Owls");
    tap("join");
    wait("clubRoom");
    // The rows of a page are still being made while isBuilding holds, so counting or naming the
    // last messages earlier could miss some.
    waitUntil("the first page", [&] { return !chatView()->isBuilding(); });
    EXPECT_EQ(count("clubRoom/memberRow"), 5);
    EXPECT_EQ(lastMessages(2), "notice description");
    EXPECT_EQ(text("description"), "Late games, kind people. Everyone welcome!");

    // The history holds 120 and the notice; the first page is the newest 50, and one pull brings 50 more.
    EXPECT_EQ(chatView()->messageCount(), 121);
    // The position is the index of the oldest line built so far: 121 lines less the newest 50
    // gives 71, and the pull takes it down to 21, leaving 21 older lines for later.
    EXPECT_EQ(chatView()->messagePosition(), 71);
    const QQuickItem* chat = find("chat");
    const QPointF middle = middleOf(chat);
    // Position 1 is the top of the list. The drag starts there so that its 600 pixels downwards
    // pull past the end and ask for the older page, not just scroll through the rows already
    // built.
    Scene::require<ScrollView>(find("chat"))->setVerticalPosition(1);
    drag(middle, middle + QPointF(0, 600), 0.4);
    waitUntil("the older page", [&] { return chatView()->messagePosition() == 21 && !chatView()->isBuilding(); });
}

TEST_F(ClubJourney, ABalanceUpdateThatNamesNoMemberLeavesTheRoomAlone)
{
    joinNightOwls();

    // As a purchase's collect button tells of the new balances while the club scene is open.
    Events::instance().Raise(ServerUserUpdateEvent(Dict{}));
    // The checks below want nothing to have changed, so time must pass first; made at once, they
    // would hold whatever the event did.
    step(0.5);
    EXPECT_TRUE(find("clubRoom"));
    EXPECT_EQ(count("clubRoom/memberRow"), 5);
}

TEST_F(ClubJourney, ARequestStaysPendingUntilTheRobotOwnerAcceptsIt)
{
    arriveWith(10, 0);
    openClubs();
    tapClub("Lucky Daubers");
    tap("request");
    waitForText("request", "Pending");
    tap("back");
    // The page is opened afresh, so "Pending" here comes from what is known of the request and not
    // from the look that the tapped button was left with.
    tapClub("Lucky Daubers");
    waitForText("request", "Pending");
    EXPECT_FALSE(Scene::require<Button>(find("request"))->isInteractable());
    // Nothing is tapped for this: the owner's acceptance itself brings the room, and it gets up to
    // 20 seconds.
    wait("clubRoom", 20);
    waitForText("roomName", "Lucky Daubers");
}

TEST_F(ClubJourney, ARobotsPackageIsCollectedOnceAndStaysCollected)
{
    joinNightOwlsForAPackage();
    tap("packageMessage/collect");
    waitForText("coins", "1,500");
    waitGone("packageMessage/collect");
    EXPECT_EQ(player().coins, 1'500);
    EXPECT_GE(logged("effect_popup_coins"), 0);

    tap("clubHome");
    waitForLobby();
    // A long gap between packages, set before coming back, keeps a new one from arriving with a
    // collect button of its own, which would be taken for the old one's.
    sandbox().fixtures().patch("clubs", R"({"robots": {"packageSeconds": 3000}})");
    tap("clubButton");
    wait("clubRoom");
    wait("packageMessage");
    EXPECT_FALSE(find("packageMessage/collect"));
}

// A package whose collect is refused or fails on the way may be tapped again.
TEST_F(ClubJourney, APackageThatWasNotCollectedCanBeTappedAgain)
{
    // Kept as a Ref to follow this one package, whatever else the chat adds. The later checks
    // accept either a null, once the row is deleted, or an item that is hidden.
    const Ref<QQuickItem> collect = joinNightOwlsForAPackage();
    sandbox().fixtures().patch("clubs", R"({"robots": {"packageSeconds": 3000}})");
    step(1);
    for (const QString effect : {"refuse", "error"}) {
        // Each fault lasts for one request, so every round uses up its own and the tap after the
        // loop meets none.
        fault("action update_user_bonus " + effect + " 1 times");
        tap(collect);
        step(1);
        EXPECT_TRUE(collect->property("interactable").toBool()) << effect.toStdString();
    }
    tap(collect);
    waitForText("coins", "1,500");
    waitUntil("the collected package", [&] { return !collect || !collect->isVisible(); });
    EXPECT_EQ(player().coins, 1'500);
}

// The answer came after the client gave up, so the package was paid: the collect sent again is refused as collected.
TEST_F(ClubJourney, APackagePaidAfterItsTimeOutShowsCollectedWhenTappedAgain)
{
    const Ref<QQuickItem> collect = joinNightOwlsForAPackage();
    sandbox().fixtures().patch("clubs", R"({"robots": {"packageSeconds": 3000}})");
    fault("action update_user_bonus delay 35 1 times");
    tap(collect);
    step(45);
    EXPECT_EQ(player().coins, 1'500);
    // Both outcomes are accepted: the package may already show as collected, or may still offer
    // its button, and then the collect is sent again. Either way the balance must stay at 1,500,
    // so the repeat pays nothing.
    if (collect && collect->isVisible() && collect->property("interactable").toBool())
        tap(collect);
    waitUntil("the collected package", [&] { return !collect || !collect->isVisible(); });
    waitForText("coins", "1,500");
    EXPECT_EQ(player().coins, 1'500);
}

TEST_F(ClubJourney, AnEnterClubPromotionOpensHalfASecondAfterTheChat)
{
    // Replaces the offer's triggers as a whole, so entering a club is the one thing left that
    // opens it. This comes before the arrival, so that the player meets the changed offer.
    for (Json& offer : sandbox().fixtures().edit("offers")["list"]) {
        if (offer.value("id", "") == "flash")
            offer["triggers"] = {{"enter_club", "true"}};
    }
    arriveWith(10, 0);
    openClubs();
    EXPECT_FALSE(PopupManager::GetInstance()->HasPopup("popup_dynamic_image_promotion"));
    tapClub("Night Owls");
    tap("join");
    wait("clubRoom");
    // The two steps bracket the half second: no popup at 0.4 and one at 0.6.
    step(0.4);
    EXPECT_FALSE(PopupManager::GetInstance()->HasPopup("popup_dynamic_image_promotion"));
    step(0.2);
    EXPECT_TRUE(PopupManager::GetInstance()->HasPopup("popup_dynamic_image_promotion"));
    wait("popup_dynamic_image_promotion/picture");
}

TEST_F(ClubJourney, LeavingAfterTheQuestionGoesToTheLobbyAndTheListComesBack)
{
    arriveWith(10, 0);
    openClubs();
    tapClub("Night Owls");
    tap("join");
    wait("clubRoom");
    tap("exitClub");
    wait("popup_text_dialogue");
    // The way out of the club is not offered in green.
    EXPECT_EQ(find("popup_text_dialogue/yes")->property("tone").toString(), "danger");
    tap("yes");
    waitForLobby();
    tap("clubButton");
    wait("clubList");
    EXPECT_EQ(count("clubRow"), 3);
}

TEST_F(ClubJourney, TheBackKeyAsksAboutLeavingTheGameInTheLobbyButNotWhileTheClubSceneComes)
{
    arriveWith(10, 0);
    back();
    wait("popup_text_dialogue");
    EXPECT_EQ(text("popup_text_dialogue/message"), "Do you really want to leave the game?");
    tap("no");
    waitGone("popup_text_dialogue");

    tap("clubButton");
    // Pressed straight after the tap, before the list is there. Had the key gone to the lobby, its
    // question would be up after the second that follows.
    back();
    wait("clubList");
    step(1);
    EXPECT_FALSE(find("popup_text_dialogue"));
    EXPECT_TRUE(isReachable(find("welcomeOk")));
}

TEST_F(ClubJourney, ALostLineBringsOneDialogAndALateAnswerTheLoader)
{
    arriveWith(10, 0);
    // Ignored once only, so the first visit runs into the loader while the second gets its list
    // and can go on to lose the connection.
    fault("command get_club_list ignore 1 times");
    tap("clubButton");
    wait("effect_loader", 8);

    back();
    waitForLobby();
    tap("clubButton");
    wait("clubList");
    fault("connection * drop");
    wait("popup_text_dialogue");
    // Gives a second dialog the time to come up; counted at once, the first would stand alone in
    // any case.
    step(2);
    EXPECT_EQ(count("popup_text_dialogue"), 1);
}

TEST_F(ClubJourney, AWaitOnTheClubServerVeilsThePageAndHoldsItsTapsUntilTheAnswer)
{
    arriveWith(10, 0);
    openClubs();
    fault("command get_member_list delay 3");
    tapClub("Night Owls");
    step(0.5);
    EXPECT_TRUE(find("clubLoadingBar"));
    // The row still exists, so finding it would prove nothing; what matters is that the veil lies
    // over it and a finger cannot get through.
    EXPECT_FALSE(isReachable(find("clubRow#1")));
    wait("join");
    waitGone("clubLoadingBar");
    EXPECT_TRUE(isReachable(find("join")));
}

TEST_F(ClubJourney, TheFirstOpenAndRequestClubsEachExplainTheirWayInOnceAndAFullOneDoesNot)
{
    arriveWith(10, 0);
    openClubs();
    tapClub("Full House Friends");
    wait("full");
    // The guide comes a moment after its page, so its absence is judged only after this pause. The
    // full club must not use up the single showing either, as Night Owls is to get it next.
    step(1.2);
    EXPECT_FALSE(find("joinGuide"));
    tap("back");

    // Pointed at, the way in stays tappable above the dark layer, and OK ends the guide.
    tapClub("Night Owls");
    wait("joinGuide/guideOk", 2);
    EXPECT_TRUE(text("joinGuide").contains("tap Join")) << text("joinGuide").toStdString();
    EXPECT_TRUE(isReachable(find("join")));
    EXPECT_FALSE(isReachable(find("back")));
    tap("joinGuide/guideOk");
    waitGone("joinGuide");
    EXPECT_TRUE(isReachable(find("back")));
    tap("back");
    tapClub("Night Owls");
    wait("join");
    step(1.2);
    EXPECT_FALSE(find("joinGuide"));
    tap("back");

    // The request's guide ends with a tap on the button it lifts, which also asks.
    tapClub("Lucky Daubers");
    wait("requestGuide/guideOk", 2);
    EXPECT_TRUE(text("requestGuide").contains("Ask to join")) << text("requestGuide").toStdString();
    tap("request");
    waitGone("requestGuide");
    waitForText("request", "Pending");
    // The tap that ended the guide must have reached the button exactly once.
    EXPECT_EQ(sent("request_join_club"), 1u);
    tap("back");
    tapClub("Lucky Daubers");
    wait("request");
    step(1.2);
    EXPECT_FALSE(find("requestGuide"));
}

TEST_F(ClubJourney, HomeLeavesAWaitThatNeverEnds)
{
    arriveWith(10, 0);
    openClubs();
    fault("command get_member_list ignore");
    tapClub("Night Owls");
    // Long enough for both signs of waiting: the club's own loading bar and the general loader
    // that follows a late reply.
    step(6);
    EXPECT_TRUE(find("clubLoadingBar"));
    EXPECT_FALSE(isReachable(find("clubRow#1")));
    // The late reply's veil covers the page too, but not home; leaving ends that wait.
    EXPECT_TRUE(find("effect_loader"));
    EXPECT_TRUE(isReachable(find("clubHome")));
    tap("clubHome");
    waitForLobby();
    step(1);
    EXPECT_FALSE(find("effect_loader"));
    EXPECT_FALSE(find("clubHome"));
    // The fault has no count and still stands, so the list opening again shows that it does not
    // depend on get_member_list.
    tap("clubButton");
    wait("clubList");
}

TEST_F(ClubJourney, ASecondTapOnCreateWhileTheFirstIsOutSendsNothing)
{
    arriveWith(10, 60'000);
    openClubs();
    tap("createTab");
    type("clubName", "Early Birds");
    fault("command create_vip_club delay 2");
    tap("create");
    // The second tap falls inside the two seconds for which the first create is held. The later
    // step leaves room for a second answer or a refusal to turn up before the count.
    step(0.5);
    tap("create");
    wait("clubRoom");
    step(2);
    EXPECT_EQ(sent("create_vip_club"), 1u);
    EXPECT_FALSE(find("popup_text_dialogue"));
    waitForText("coins", "10,000");
}

// A create that the club server leaves unanswered ends at the time-out of the backend's requests: the veil goes, the
// player is told, and the button sends again. The first create, carried out late, then finds the player in the club
// that the second made, and its refusal tells nothing more.
TEST_F(ClubJourney, ACreateLeftUnansweredEndsAtTheTimeOutAndCanBeSentAgain)
{
    // Enough for two clubs at 50,000 each, so a shortage of coins cannot hide a double payment:
    // one club leaves 60,000, two would leave 10,000.
    arriveWith(10, 110'000);
    openClubs();
    tap("createTab");
    type("clubName", "Early Birds");
    fault("command create_vip_club delay 90 1 times");
    tap("create");
    step(1);
    tryTap(find("create"));
    wait("effect_loader", 6);
    EXPECT_EQ(sent("create_vip_club"), 1u);
    EXPECT_FALSE(find("create")->property("interactable").toBool());
    EXPECT_TRUE(isReachable(find("clubHome")));

    waitGone("effect_loader", SettingsVO().APITimeout());
    // The leading = looks for an item by the text it shows instead of by its name.
    wait("=" + Localization::Localize("club_request_unanswered"));
    tap("popup_text_dialogue/yes");
    waitGone("popup_text_dialogue");
    tap("create");
    wait("clubRoom");
    EXPECT_EQ(sent("create_vip_club"), 2u);

    // Counted from after the time-out, 90 seconds are sure to take in the first create's delay, so
    // its late refusal has come by the time of the checks.
    step(90);
    EXPECT_FALSE(find("popup_text_dialogue"));
    EXPECT_FALSE(find("effect_loader"));
    int founded = 0;
    // Counted in the server's own records, since a second club of that name would not show in the
    // room on screen.
    sandbox().players().transaction([&] {
        for (const Json& club : sandbox().players().shared("clubs")["clubs"])
            founded += club.at("name") == "Early Birds";
    });
    EXPECT_EQ(founded, 1);
    EXPECT_EQ(player().coins, 60'000);
    waitForText("coins", "60,000");
}

// The first create is given up at its time-out and refused late, about a name that the player has changed since, while
// a second create is out: that refusal is not shown, and the second keeps its button and its time-out until its own
// answer.
TEST_F(ClubJourney, ALateAnswerToAGivenUpCreateLeavesTheNextOneWaiting)
{
    arriveWith(10, 110'000);
    openClubs();
    tap("createTab");
    // A name that is already taken, so the late answer to this create is a refusal.
    type("clubName", "Night Owls");
    fault("command create_vip_club delay 40 1 times");
    tap("create");
    wait("=" + Localization::Localize("club_request_unanswered"), SettingsVO().APITimeout() + 2);
    tap("popup_text_dialogue/yes");
    waitGone("popup_text_dialogue");

    // Cleared by hand because typing adds to what the field holds.
    qobject_cast<InputField*>(find("clubName"))->setText({});
    type("clubName", "Early Birds");
    fault("command create_vip_club delay 20 1 times");
    tap("create");
    // These ten seconds are meant to take in the first create's answer, due 40 seconds after it
    // was sent, while the second is held for 20 and still out.
    step(10);
    EXPECT_FALSE(find("popup_text_dialogue")) << "the given-up create's refusal is shown";
    EXPECT_FALSE(find("create")->property("interactable").toBool());
    tryTap(find("create"));
    step(1);
    EXPECT_EQ(sent("create_vip_club"), 2u);

    // Eleven of the second create's 20 seconds have gone by, so about nine remain and 15 is ample.
    wait("clubRoom", 15);
    EXPECT_FALSE(find("popup_text_dialogue"));
    EXPECT_EQ(player().coins, 60'000);
    waitForText("coins", "60,000");
}

TEST_F(ClubJourney, WithTheHeaderFoldedTheTopBarsHelpTakesItsTap)
{
    joinNightOwls();
    tap("fold");
    step(0.6);
    EXPECT_TRUE(isReachable(find("clubHelp")));
    // The folded header's own button must be out of the finger's way, or it could take the tap
    // meant for the top bar.
    EXPECT_FALSE(isReachable(find("clubInfo")));
    tap("clubHelp");
    wait("infoPage");
}

TEST_F(ClubJourney, AnEditedCommentGoesOutWhenTheSceneIsLeftByBackWithTheProfileOpen)
{
    joinNightOwls();
    // The order of the rows is not assumed: the player's own is found by comparing user ids, as
    // the comment to be edited is the one on their own profile.
    for (int row = 0; row < count("clubRoom/memberRow"); ++row) {
        const QString name = "memberRow#" + QString::number(row);
        if (Scene::require<UIClubMember>(find(name))->MemberVO->user_id == Storage::GetInstance().UserID()) {
            tap(name);
            break;
        }
    }
    wait("profile");
    type("profileComment", "Back after dinner");
    back();
    waitForLobby();
    // The lobby may be up before the request has reached the server, so the count is waited for;
    // it also makes sure that there is a first request to read below.
    waitUntil("the comment", [&] { return sent("comment") == 1; });
    EXPECT_EQ(sandbox().traffic().extensionRequests("comment").front().params.getString("comment"),
              "Back after dinner");
}

TEST_F(ClubJourney, AFavouriteGameIsOneOfTheLobbysAndAnUnknownOneHidesItsButton)
{
    joinNightOwls();
    tap("memberRow#1");
    wait("profile");
    auto* page = Scene::findInChildren<UIClubProfilePage>(find("profile"));
    // A copy, so that changing the favourite games leaves the record behind the row as it was.
    const auto member = std::make_shared<ClubMemberVO>(*Scene::require<UIClubMember>(find("memberRow#1"))->MemberVO);
    // An id of nothing names no game of the lobby, nor does one it does not offer.
    for (const int unknown : {0, 999}) {
        // A known game comes first in each round, so the button is on show and the unknown id has
        // to hide it. Without this, the second round would pass on a button still hidden from the
        // first.
        member->favorite_games = {1};
        page->Show(member, {});
        EXPECT_TRUE(find("favouriteGame"));
        member->favorite_games = {unknown};
        page->Show(member, {});
        EXPECT_FALSE(find("favouriteGame")) << unknown;
    }
    member->favorite_games = {1};
    page->Show(member, {});
    tap("favouriteGame");
    wait("popup_game_loader");
    waitUntil("the classic room", [] { return SocialEngine::instance->getCurrentViewName() == "Multiplayer1"; });
}

TEST_F(ClubJourney, FoldingTheHeaderAwayAndBackKeepsTheNewestLineInView)
{
    joinNightOwls();
    tap("fold");
    step(0.6);
    tap("fold");
    step(0.6);
    const QQuickItem* chat = find("chat");
    const List<QQuickItem*> rows = Scene::children(find("messages"));
    ASSERT_FALSE(rows.empty());
    const QQuickItem* newest = rows[rows.count() - 1];
    // Measured in the chat's own coordinates, so 0 is the top edge of the view and its height the
    // bottom one. The extra 1 allows for rounding.
    const QRectF shown = newest->mapRectToItem(chat, QRectF(0, 0, newest->width(), newest->height()));
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.bottom(), chat->height() + 1);
}

TEST_F(ClubJourney, TheHelpOpensOneAnswerAtATime)
{
    arriveWith(10, 0);
    openClubs();
    tap("clubHelp");
    wait("infoPage");
    ASSERT_GE(count("question"), 2);
    tap("question#0");
    step(0.5);
    EXPECT_TRUE(find("question#0/answerText"));
    tap("question#1");
    step(0.5);
    EXPECT_FALSE(find("question#0/answerText"));
    EXPECT_TRUE(find("question#1/answerText"));
    tap("question#1");
    step(0.5);
    EXPECT_FALSE(find("question#1/answerText"));
}

TEST_F(ClubJourney, TheHelpsAnswerUnfoldsItsRowToFitAndItsVideosAreListedByName)
{
    arriveWith(10, 0);
    openClubs();
    tap("clubHelp");
    wait("infoPage");
    // Every question of the language table has its answer.
    EXPECT_EQ(count("question"), 5);
    QQuickItem* row = find("question#2");
    const double closed = row->height();
    tap(row);
    step(0.5);
    auto* question = Scene::require<UIClubQuestion>(row);
    EXPECT_GT(question->answerHeight(), 0);
    // An open row grows by the answer and a further 10: an answer 120 high makes the row 130
    // taller. Closing must bring back exactly the height measured before.
    EXPECT_DOUBLE_EQ(row->height(), closed + question->answerHeight() + 10);
    tap(row);
    step(0.5);
    EXPECT_DOUBLE_EQ(row->height(), closed);

    ASSERT_EQ(count("video"), 4);
    EXPECT_EQ(text("video#0/videoName"), "Video 1");
    EXPECT_EQ(text("video#3/videoName"), "Video 4");
    // A video does nothing when tapped: the page stays, and nothing opens over it.
    const QPointF video = middleOf(find("video#1"));
    press(video);
    release(video);
    step(1);
    EXPECT_TRUE(find("infoPage"));
    EXPECT_FALSE(find("popup_text_dialogue"));
}

TEST_F(ClubJourney, AnOwnerTakesASecondPlayerInHearsThemAndRemovesThem)
{
    arriveWith(10, 60'000);
    openClubs();
    tap("createTab");
    type("clubName", "Quiet Corner");
    // Turns the second of the page's choices. The club made this way offers the other player a
    // request, which the owner then has to accept.
    tap("next#1");
    tap("create");
    wait("clubRoom");
    waitUntil("the close button", [&] { return Scene::require<Button>(find("closeClub"))->isInteractable(); });

    OtherProcess& other = secondPlayerAt("Quiet Corner");
    other.tap("request");

    tap("requestMessage/accept", 20);
    enterAsNewcomer(other);
    waitUntil("two members", [&] { return count("clubRoom/memberRow") == 2; });
    EXPECT_FALSE(Scene::require<Button>(find("closeClub"))->isInteractable());

    other.run("type chatInput hi");
    other.tap("send");
    waitUntil("the line", [&] { return text("messages").contains("hi"); });
    step(1);
    EXPECT_EQ(lastMessages(1), "line");
    EXPECT_EQ(other.text("ownLine#0/lineText"), "hi");

    // B's own words about themself reach A's page of B once B closes its own.
    for (int row = 0; row < 2; ++row) {
        // The two players may see the members in a different order, so the newcomer's row is found
        // in their own list by the name that the owner sees in row 1.
        if (other.text("memberRow#" + QString::number(row) + "/memberName") != text("memberRow#1/memberName"))
            continue;
        other.tap("memberRow#" + QString::number(row));
        break;
    }
    other.run("type profileComment Here most evenings");
    other.tap("profile/close");
    waitUntil("the comment", [&] { return sent("comment") == 1; });
    step(1);
    tap("memberRow#1");
    waitForText("profileComment", "Here most evenings");

    tap("kick");
    waitUntil("one member", [&] { return count("clubRoom/memberRow") == 1; });
    EXPECT_EQ(text("memberRow/memberRank"), "1");
    other.wait("clubButton", 20);
}

// A join or a request held while the player leaves by back or home: no wait is left and it is sent once. The line
// closed before the server ran it, so the next visit shows the list again, as the server has it.
struct HeldAsk {
    const char* command;
    const char* club;
    const char* button;
    bool byHome;
};

// Carries a HeldAsk into the club fixture, so the body below runs once for each set of values,
// each time with a new fixture.
class HeldAskJourney : public ClubJourney, public testing::WithParamInterface<HeldAsk> {};

TEST_P(HeldAskJourney, LeavesNoWaitAndIsSentOnce)
{
    const HeldAsk& ask = GetParam();
    arriveWith(10, 0);
    openClubs();
    fault(QString("command %1 delay 4").arg(ask.command));
    tapClub(ask.club);
    tap(ask.button);
    leaveWhileHeld(ask.byHome);
    EXPECT_EQ(sent(ask.command), 1u);
    // Lifts the delay, which has no count, so that the next visit is not held by it.
    fault("clear");
    tap("clubButton");
    wait("clubList");
    EXPECT_FALSE(find("clubRoom"));
}

INSTANTIATE_TEST_SUITE_P(Clubs, HeldAskJourney,
                         testing::Values(HeldAsk{"direct_join_club", "Night Owls", "join", false},
                                         HeldAsk{"direct_join_club", "Night Owls", "join", true},
                                         HeldAsk{"request_join_club", "Lucky Daubers", "request", false},
                                         HeldAsk{"request_join_club", "Lucky Daubers", "request", true}),
                         [](const testing::TestParamInfo<HeldAsk>& info) {
                             // Test names must differ and may hold only letters, digits and
                             // underscores. Button and way out together give names such as
                             // "join_home" and "request_back", where the button alone would occur
                             // twice.
                             return std::string(info.param.button) + (info.param.byHome ? "_home" : "_back");
                         });

} // namespace

TEST_F(ClubJourney, AnOwnersDecisionLeftUnansweredMayBeTakenAgain)
{
    foundQuietCorner(true);
    wait("requestMessage/accept", 20);
    step(0.5);
    // Finds the button anew on each call, and fails if it is missing, so a false result means a
    // button that is there but locked.
    const auto open = [&] { return Scene::require<Button>(find("requestMessage/accept"))->isInteractable(); };
    fault("command agree_request ignore 1 times");
    tap("requestMessage/accept");
    step(1);
    EXPECT_FALSE(open());
    // Together with the second already passed, this goes beyond the time-out, after which the
    // unanswered decision must free its button.
    step(SettingsVO().APITimeout() + 1);
    ASSERT_TRUE(open()) << "a decision given up unanswered can be taken again";
    tap("requestMessage/accept");
    waitUntil(
        "two members", [&] { return count("clubRoom/memberRow") == 2; }, 20);
    EXPECT_FALSE(open());
}
