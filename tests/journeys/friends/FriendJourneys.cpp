/*
 * Plays through inviting friends, sending gifts and collecting them, as a guest and as Facebook
 * players of the sandbox. The invite and gift screens share one controller, so the same helpers
 * wait for its rows and read its ticks and names. Tests patch fixtures before signing in, drive
 * the screens by taps, and compare the result with the player's coins and the requests sent.
 * Faults hold or refuse single answers to reach the moments in between.
 */
#include "clubs/friends/InviterController.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "platform/FacebookSdk.h"
#include "sandbox/account/Networks.h"
#include "sandbox/friends/Friends.h"
#include "tests/lobby/LobbyTest.h"
#include "ui/popups/PopupManager.h"

namespace {

/// The lobby queues the received gifts under this name.
const QString k_Gifts = "Gift_receive_dialog-PopupSocialHandler";

class FriendJourney : public LobbyTest {
protected:
    /// Opens the invite or the gift screen from the Friends button, and waits until its rows are made.
    InviterController& openFromFriends(const QString& button, const QString& popup)
    {
        tap("friends");
        tap("popup_social_invite/" + button);
        return awaitRows(popup);
    }
    // Equal counts alone would also hold at 0 == 0 before the list has come, hence the checks of
    // the loader and hasRows(). The reference is to the popup's own controller, so use it only
    // while that popup exists.
    InviterController& awaitRows(const QString& popup)
    {
        wait(popup);
        auto& screen = *Scene::require<InviterController>(find(popup));
        waitUntil("the rows", [&] {
            return !find(popup + "/loader") && screen.m_View->hasRows() &&
                   screen.m_View->FriendBoxes().count() == screen.m_View->shownFriends().count();
        });
        step(0.5);
        return screen;
    }
    // Call it before the player arrives, as both banner tests do, so the lobby is built with the
    // banner.
    void offerGiftBanner()
    {
        sandbox().fixtures().patch("banners", R"({"list": [{"id": "g", "name": "gifts", "art": "coin_sale",
            "triggers": {"featured": 1, "click_behaviour": "open_gift"}}]})");
    }
    // Reads the list behind the rows and gives full names, while a row may show less: "Ana Maria
    // Silva" appears as "Ana Maria".
    static QStringList shownNames(const InviterController& screen)
    {
        QStringList names;
        for (const auto& shown : screen.m_View->shownFriends())
            names.append(shown->FullName());
        return names;
    }
    // Adds each checkbox as 0 or 1. Only rows that exist are counted, so during a search the ticks
    // of hidden friends are left out.
    static int ticked(const InviterController& screen)
    {
        int count = 0;
        for (FriendViewPresentor* row : screen.m_View->FriendBoxes())
            count += row->m_Checkbox->isOn();
        return count;
    }
    // Matches the full name exactly and gives null when no row has it, which the invite test uses
    // to show that a friend has left the list.
    QQuickItem* rowOf(const InviterController& screen, const QString& name)
    {
        for (FriendViewPresentor* row : screen.m_View->FriendBoxes()) {
            if (row->friendShown()->FullName() == name)
                return row->item();
        }
        return nullptr;
    }
};

TEST_F(FriendJourney, AGuestIsOfferedOnlyTheShareLink)
{
    arrive();
    tap("friends");
    wait("popup_social_invite");
    EXPECT_FALSE(find("inviteFriends"));
    EXPECT_FALSE(find("sendGifts"));
    EXPECT_TRUE(find("share"));
}

TEST_F(FriendJourney, TheInviteListTicksTheFirstFiftyAndItsSearchKeepsTheTicks)
{
    signInWithFacebook("Fern Friendly", 1.5);
    InviterController& screen = openFromFriends("inviteFriends", "popup_invite_friends");
    EXPECT_EQ(screen.m_View->FriendBoxes().count(), 120);
    EXPECT_EQ(ticked(screen), 50);
    // Rows count from 0, so 49 is the fiftieth and last ticked, and 50 the first left alone.
    EXPECT_TRUE(screen.m_View->FriendBoxes()[49]->m_Checkbox->isOn());
    EXPECT_FALSE(screen.m_View->FriendBoxes()[50]->m_Checkbox->isOn());
    EXPECT_TRUE(find("unselectAll"));

    // One untick is enough to turn the button from unselecting to selecting.
    tap(screen.m_View->FriendBoxes()[3]->item());
    EXPECT_EQ(text("selectAll"), "Select first 50");

    type("search", "an");
    step(0.5);
    // Lower-case "an" finds Anders too, so case does not matter and a later word of the name
    // counts. With three rows, fewer than fifty, the button offers all of them.
    EXPECT_EQ(shownNames(screen), (QStringList{"Ana Maria Silva", "Anabel", "Mario Anders"}));
    EXPECT_EQ(text("friendName#0"), "Ana Maria");
    EXPECT_EQ(text("selectAll"), "Select all");

    // Two presses, one for each letter of "an", bring the whole list back.
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Backspace);
    step(1);
    EXPECT_EQ(screen.m_View->FriendBoxes().count(), 120);
    // The fifty ticks less the one taken off row 3 before the search; rebuilding the rows must not
    // tick it again.
    EXPECT_EQ(ticked(screen), 49);
    EXPECT_FALSE(screen.m_View->FriendBoxes()[3]->m_Checkbox->isOn());
}

TEST_F(FriendJourney, InvitingThreeFriendsPaysForEachAndTheListReturnsWithoutThem)
{
    sandbox().fixtures().patch("friends", R"({"invite_coins": 500})");
    signInWithFacebook("Fern Friendly", 1.5);
    InviterController& screen = openFromFriends("inviteFriends", "popup_invite_friends");
    tap("unselectAll");
    for (const char* name : {"Ana Maria Silva", "Mario Anders", "Anabel"})
        tap(rowOf(screen, name));

    tap("send");
    // Backing out of the system sheet must leave the three ticks and the list as they were, since
    // the next send uses them.
    tap("system_sheet/cancel");
    step(1);
    EXPECT_FALSE(find("popup_invite_friends/loader"));
    EXPECT_EQ(ticked(screen), 3);

    const qint64 coins = player().coins;
    tap("send");
    tap("system_sheet/send");
    wait("rewardWindow");
    // Three friends at the patched 500 each.
    EXPECT_EQ(text("rewardCoins"), "1500");
    EXPECT_EQ(text("rewardFriends"), "3");
    EXPECT_EQ(text("rewardFriendsText"), "friends invited");
    EXPECT_EQ(player().coins, coins + 1500);
    // The coins on screen are compared only after these seconds, the player's own right away.
    step(3);
    EXPECT_EQ(text("coins"), Utils::FormatBalance(double(coins + 1500)));

    tap("rewardOk");
    awaitRows("popup_invite_friends");
    // 120 friends less the three just invited.
    EXPECT_EQ(screen.m_View->FriendBoxes().count(), 117);
    EXPECT_FALSE(rowOf(screen, "Anabel"));
}

TEST_F(FriendJourney, ASearchTypedWhileTheNewListIsAwaitedIsMetByThatList)
{
    signInWithFacebook("Fern Friendly", 1.5);
    InviterController& screen = openFromFriends("inviteFriends", "popup_invite_friends");
    tap("unselectAll");
    tap(rowOf(screen, "Anabel"));
    // Holds the answer the new list depends on for four seconds, so the search is typed while the
    // loader is still up.
    fault("action get_invite_excluded_ids delay 4");
    tap("send");
    tap("system_sheet/send");
    wait("rewardWindow");
    tap("rewardOk");
    waitGone("rewardWindow");
    EXPECT_TRUE(find("popup_invite_friends/loader"));

    type("search", "an");
    step(0.5);
    EXPECT_TRUE(screen.m_View->FriendBoxes().empty()) << "nothing old comes back while the list is awaited";
    waitGone("popup_invite_friends/loader", 10);
    step(0.5);
    // The search typed earlier is applied to the list when it comes, and Anabel, just invited, is
    // no longer in it.
    EXPECT_EQ(shownNames(screen), (QStringList{"Ana Maria Silva", "Mario Anders"}));
    EXPECT_EQ(posts("create_invite"), 1);
}

TEST_F(FriendJourney, GiftsFromThreeFriendsAreCollectedOnceAndSomeAreSentBack)
{
    sandbox().fixtures().patch("friends", R"({"gift_coins": 500})");
    signInWithFacebook("Gail Gifted", 1.5);
    wait(k_Gifts);
    EXPECT_EQ(text("senders"), "3 friends sent you gifts!");
    EXPECT_EQ(text("giftCoins"), "Worth 1500 coins");

    const qint64 coins = player().coins;
    // Two taps with no time between them: the gifts must be accepted and paid once, 3 x 500 =
    // 1500.
    tryTap(find(k_Gifts + "/collect"));
    tryTap(find(k_Gifts + "/collect"));
    wait("confirmBox");
    step(1);
    EXPECT_EQ(player().coins, coins + 1500);
    EXPECT_EQ(posts("accept_request"), 1);

    tap(k_Gifts + "/sendGifts");
    InviterController& screen = awaitRows("popup_send_gifts");
    EXPECT_EQ(screen.m_View->FriendBoxes().count(), 60);
    EXPECT_EQ(ticked(screen), 50);
    tap("send");
    tap("system_sheet/send");
    wait("rewardWindow");
    // Sending gifts earns nothing, so the same window comes without its coins.
    EXPECT_FALSE(find("rewardCoins"));
    // Of 60 friends the 50 ticked were sent to, which leaves 10.
    waitUntil("the list again", [&] { return screen.m_View->FriendBoxes().count() == 10; });
    // The ten that are left are all ticked again, so there is no one else to send to.
    tap("rewardOk");
    waitGone("popup_send_gifts");

    arriveAgain();
    step(2);
    // Gifts once collected must not be offered again at the next arrival.
    EXPECT_FALSE(find(k_Gifts));
}

TEST_F(FriendJourney, TheGiftBannerOpensTheGiftCentreWhichTellsAGuestThatNoFriendsPlay)
{
    offerGiftBanner();
    arrive();
    tap("lobby_banner");
    wait("popup_friend_gift/noFriends");
    EXPECT_FALSE(find("popup_friend_gift/loader"));
    EXPECT_EQ(text("popup_friend_gift/noFriends"), Localization::Localize("popup_send_gifts_none"));
    tap("popup_friend_gift/close");
    waitGone("popup_friend_gift");
}

TEST_F(FriendJourney, TheGiftBannerOpensTheGiftCentreWithTheFriendsToSendTo)
{
    offerGiftBanner();
    signInWithFacebook("Gail Gifted", 1.5);
    // This player has gifts waiting, whose popup would otherwise lie over the banner.
    PopupManager::GetInstance()->CloseAll();
    step(1);
    tap("lobby_banner");
    InviterController& screen = awaitRows("popup_friend_gift");
    EXPECT_EQ(screen.m_View->FriendBoxes().count(), 60);
    tap("send");
    tap("system_sheet/send");
    wait("popup_friend_gift/rewardWindow");
    // The whole send counts as one app request.
    EXPECT_EQ(sandbox::facebookAppRequests(sandbox()).size(), 1u);
}

TEST_F(FriendJourney, AFailedListLeavesTheLoaderAndAFailedCollectTellsAndCloses)
{
    // Set before the sign-in and good for one failure, so the first fetch of the list is the one
    // that fails.
    fault("script graph/me/invitable_friends error 1 times");
    signInWithFacebook("Gail Gifted", 1.5);
    wait(k_Gifts);
    fault("action accept_request refuse 1 times");
    tap(k_Gifts + "/collect");
    wait("popup_text_dialogue");
    EXPECT_FALSE(find(k_Gifts));
    EXPECT_EQ(text("popup_text_dialogue/message"), "");
    tap("popup_text_dialogue/yes");

    tap("friends");
    tap("popup_social_invite/inviteFriends");
    step(3);
    EXPECT_TRUE(find("popup_invite_friends/loader"));
    tap("popup_invite_friends/close");
    waitGone("popup_invite_friends");
    // Closing the invite screen leads to the lobby, not back to the popup it was opened from.
    EXPECT_FALSE(find("popup_social_invite"));
}

TEST_F(FriendJourney, PicturesComeOneAtATimeAndASearchDropsThoseOfRowsNoLongerShown)
{
    signInWithFacebook("Fern Friendly", 1.5);
    const auto pictures = [this] {
        int count = 0;
        for (const auto& request : sandbox().traffic().requests())
            count += request.script.endsWith("/picture");
        return count;
    };
    // Pictures already asked for during the sign-in are taken out of the counts below.
    const int before = pictures();
    InviterController& screen = openFromFriends("inviteFriends", "popup_invite_friends");
    waitUntil("the first pictures", [&] { return pictures() >= before + 3; });
    EXPECT_TRUE(screen.m_View->FriendBoxes()[0]->friendShown()->Picture());
    // Fewer than one for each of the 120 rows, so they were not all asked for at once.
    EXPECT_LT(pictures(), before + 120);

    type("search", "an");
    const int atSearch = pictures();
    step(5);
    // Three rows match "an", and one picture of a dropped row may already be under way: 3 + 1 = 4.
    EXPECT_LE(pictures(), atSearch + 4);
    for (FriendViewPresentor* row : screen.m_View->FriendBoxes())
        EXPECT_TRUE(row->friendShown()->Picture()) << row->friendShown()->FullName().toStdString();
}

} // namespace
