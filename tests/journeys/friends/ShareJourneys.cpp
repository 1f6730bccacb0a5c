/*
 * Follows the rewards a player earns by inviting others, from the shared link to the claim in the
 * Friends popup. Rewards are either placed in the sandbox before arrival or earned by a second app
 * process that signs in through the link. Claims are checked on three sides: the requests sent,
 * the player's coins, and the rows and badge on screen.
 */
#include "backend/SocialImpl.h"
#include "core/root/SocialEngine.h"
#include "core/util/Utils.h"
#include "platform/desktop/DesktopShareChooser.h"
#include "sandbox/economy/HeldRewards.h"
#include "tests/lobby/LobbyTest.h"
#include "tools/harness/OtherProcess.h"

#include <QUrlQuery>

namespace {

using sandbox::Player;

class ShareJourney : public LobbyTest {
protected:
    /// A level-11 player who has three friends' rewards waiting.
    void arriveWithRewards()
    {
        arriveAs([](Player& player) {
            player.level = 11;
            for (const auto& [name, coins] : {std::pair{"Nina Costa", 2500}, {"Omar", 2500}, {"", 3750}}) {
                // A copy of the player with only the name changed, enough to stand as the friend
                // whose reward is held.
                Player invitee = player;
                invitee.name = name;
                sandbox::holdInviteReward(player, invitee, coins);
            }
        });
    }
    void openFriends()
    {
        tap("friends");
        // Row 2 is the third, so this suits only a player with all three rewards waiting.
        wait("popup_social_invite/invitee_row#2");
        step(1);
    }
    // The button's text holds its label and the count together; without the label only the number
    // is left, or nothing when there is none.
    QString badge() const { return text("friends").remove("Friends").trimmed(); }
};

TEST_F(ShareJourney, ARewardCountsDownIntoTheBalanceAndLeavesTheBadgeOneLess)
{
    arriveWithRewards();
    EXPECT_EQ(badge(), "3") << tree().toStdString();
    openFriends();
    EXPECT_EQ(text("shareReward"), "3750");
    EXPECT_EQ(text("inviteeName#0"), "Nina Costa");
    EXPECT_EQ(text("inviteeName#2"), "Guest");
    EXPECT_EQ(text("inviteeCoins#2"), "3,750");
    const qint64 coins = player().coins;

    tap("claim#0");
    step(0.6);
    const double halfway = text("inviteeCoins#0").remove(',').toDouble();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 2500);
    // The row that counts down claims nothing more.
    const int claims = posts("update_user_bonus");
    tryTap(find("claim#0"));
    step(1);
    EXPECT_EQ(posts("update_user_bonus"), claims);
    // The claimed row is gone and the next has moved up to index 0, so "claim#0" now means Omar's
    // reward.
    EXPECT_EQ(text("inviteeName#0"), "Omar");
    EXPECT_EQ(player().coins, coins + 2500);
    step(2);
    EXPECT_EQ(text("coins"), Utils::FormatBalance(double(coins + 2500)));
    EXPECT_EQ(badge(), "2");
}

TEST_F(ShareJourney, OneClaimAtATimeAndARefusedOneLeavesItsRowToClaimAgain)
{
    arriveWithRewards();
    openFriends();
    const int before = posts("update_user_bonus");
    tryTap(find("claim#0"));
    // Tapped before the first claim is answered, so it must send nothing; Omar's row is still
    // there to prove it.
    tryTap(find("claim#1"));
    step(2);
    EXPECT_EQ(posts("update_user_bonus"), before + 1);
    EXPECT_EQ(text("inviteeName#0"), "Omar");

    fault("action update_user_bonus refuse 1 times");
    tap("claim#0");
    step(2);
    EXPECT_EQ(text("inviteeName#0"), "Omar");
    // A refusal takes nothing off the list: two rewards were left before it and two remain.
    EXPECT_EQ(SocialEngine::backend().InviteRewards.count(), 2);

    tap("claim#0");
    step(2);
    EXPECT_EQ(text("inviteeName#0"), "Guest");
    EXPECT_EQ(badge(), "1");
}

TEST_F(ShareJourney, ANewcomerByThePlayersLinkIsAnotherRewardAtTheNextSignIn)
{
    arriveAs([](Player& player) { player.level = 11; });
    tap("friends");
    wait("popup_social_invite");
    tap("share");
    tap("system_sheet/copy");
    const QString link = DesktopShareChooser::instance().shared().back();
    // The referrer's own "=" and "&" are percent-encoded, so it stays one value of the link;
    // share_id names the player to reward.
    EXPECT_EQ(link, "https://" + QUrl(sandbox().httpUrl()).authority() +
                        "/?referrer=utm_source%3Dinvite%26utm_campaign%3Dshare%26share_id%3D" + playerId);

    // The link leads to the store, which hands its referrer to the app it installs.
    const QString referrer = QUrlQuery(QUrl(link)).queryItemValue("referrer", QUrl::FullyDecoded);
    OtherProcess& newcomer = launchAnother({}, {"--set", "desktop.installReferrer=" + referrer});
    const QString newcomerId = signInAsGuest(*this, newcomer);
    newcomer.quit();
    // The sandbox holds the reward as soon as the newcomer has signed in; the badge is checked
    // after the player arrives again.
    EXPECT_EQ(sandbox().players().get(playerId).state("held").at("invites").size(), 1u);

    arriveAgain();
    EXPECT_EQ(badge(), "1");
    tap("friends");
    wait("popup_social_invite/invitee_row");
    EXPECT_EQ(text("inviteeName"), "Guest " + newcomerId);
    EXPECT_EQ(text("inviteeCoins"), "3,750");
}

TEST_F(ShareJourney, AChooserThatCannotOpenShowsNothingAndThePopupStays)
{
    // Makes the chooser fail to open, so nothing may be recorded as shared and the popup must stay
    // usable for another try.
    config.setValue("desktop.shareChooser", "fail");
    arrive();
    tap("friends");
    tap("popup_social_invite/share");
    step(1);
    EXPECT_FALSE(find("system_sheet"));
    EXPECT_EQ(logged("share chooser could not be opened"), 1);
    EXPECT_TRUE(DesktopShareChooser::instance().shared().empty());
    EXPECT_TRUE(find("popup_social_invite"));
}

} // namespace
