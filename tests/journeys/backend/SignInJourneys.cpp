/*
 * Takes the app from its launch to the lobby, or to the dialog that stops it, against a sandbox
 * backend whose scripts can be made to fail, stall or answer nonsense. A new phone starts with
 * launch() and the guest button; a returning one starts with launchAsKnownGuest(), which puts the
 * same token on the server and on the device. The tests then count the posts to each script and
 * check whether the stored token was kept, since losing it costs the player the account.
 */
#include "account/login/LoginView.h"
#include "backend/records/SocialUserVO.h"
#include "core/events/AccountEvents.h"
#include "core/localization/Localization.h"
#include "platform/desktop/DesktopUrlOpener.h"
#include "sandbox/http/Login.h"
#include "tests/backend/BackendTest.h"
#include "tools/harness/OtherProcess.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class SignIn : public BackendTest {
protected:
    // Compares with the localized text of the key, so the tests do not depend on the wording.
    void waitForMessage(const QString& key, double patience = k_Patience)
    {
        wait("message", patience);
        EXPECT_EQ(text("message"), Localization::Localize(key));
    }

    /// Launches a phone that already holds a guest account.
    void launchAsKnownGuest()
    {
        // The server must know the token before the app presents it, and the device must hold it
        // before the main scene loads, which is where the login begins.
        playerId = sandbox::createPlayer(sandbox());
        sandbox().players().link(playerId, "guest", k_Token);
        start();
        Storage::setGuestAccessToken(k_Token);
        Storage::setPrefferedLoginMethod(eSocialEnvType::GuestImpl);
        Scene::load("main");
        frames();
    }

    static std::string lastOpenedLink() { return DesktopUrlOpener::instance().opened().last().toStdString(); }

    const QString k_Token = "token-of-this-phone";
};

TEST_F(SignIn, FirstStartOffersTheGuestButtonAndFillsTheBarOnTheWayToTheLobby)
{
    // Keeps one share of the progress bar missing while the rest loads.
    fault("file *ladder_asset* delay 2");
    launch();
    wait("login_guest");
    EXPECT_EQ(posts("mobile/status.htm"), 1);
    EXPECT_EQ(posts("get_guest_token.php"), 0);

    tap("login_guest");
    wait("login_progress");
    List<int> shown;
    waitUntil("the lobby", [&] {
        // The bar can vanish before the lobby is found, so it is read only while it is there.
        if (find("login_progress"))
            shown.push_back(text("login_progress").remove('%').toInt());
        return find("Lobby") != nullptr;
    });

    // Sorted readings mean that the bar never ran backwards.
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_EQ(shown.front(), 0);
    // All but the late bundle's share: the lobby does not wait for the bar to catch up.
    EXPECT_GE(shown.back(), 75);
    EXPECT_EQ(posts("get_guest_token.php"), 1);
    ASSERT_EQ(posts("guest_connect.php"), 1);
    EXPECT_EQ(requests("guest_connect.php")[0].form["token"], Storage::GuestAccessToken());
    EXPECT_TRUE(client().GetUserVO()->IsNewUser());
    EXPECT_EQ(client().GetUserVO()->UserPersonalName(), "Guest " + storage().UserID());
}

TEST_F(SignIn, SecondStartSignsTheSamePlayerInWithoutAsking)
{
    // Another process on the same data directory stands for the first run. It quits before this
    // one launches, so the player can be recognised only by what was left on disk.
    OtherProcess& firstRun = launchAnother(config.dataDir);
    const QString id = signInAsGuest(*this, firstRun);
    firstRun.quit();

    launch();
    waitUntil("the lobby", [&] {
        // Checked at every poll, so buttons that showed up for a moment on the way would fail the
        // test as well.
        EXPECT_FALSE(find("login_buttons"));
        return find("Lobby") != nullptr;
    });
    EXPECT_EQ(storage().UserID(), id);
    // This one post came from the first run; the second start asked for no new token.
    EXPECT_EQ(posts("get_guest_token.php"), 1);
    EXPECT_FALSE(client().GetUserVO()->IsNewUser());
}

TEST_F(SignIn, AForcedUpdateShowsItsDialogAndPostsNoLogin)
{
    sandbox().fixtures().patch("account", R"({"status": {"platform": {"Android": {
        "force_update": true, "app_version": "99.1", "app_url": "https://store.example/new"}}}})");
    launchAsKnownGuest();
    waitForMessage("update_game_text");
    tap("yes");
    // Leaves time for a login to be posted, if one were going to be.
    step(2);

    EXPECT_EQ(lastOpenedLink(), "https://store.example/new");
    EXPECT_EQ(posts("guest_connect.php"), 0);
    EXPECT_FALSE(find("login_guest"));
}

// The result is true when the first version is the same as the second or newer. Parts are compared
// as numbers, so 1.10 is above 1.9, and a missing part counts as zero, so 1.2 equals 1.2.0 but is
// below 1.2.1.
TEST(AppVersions, CompareByTheirNumbers)
{
    EXPECT_TRUE(LoginView::compareVersion("1.2", "1.2.0"));
    EXPECT_TRUE(LoginView::compareVersion("1.10", "1.9"));
    EXPECT_FALSE(LoginView::compareVersion("1.2.3", "1.3"));
    EXPECT_FALSE(LoginView::compareVersion("1.2", "1.2.1"));
}

TEST_F(SignIn, RetryReachesTheLobbyOnceTheBackendIsUp)
{
    fault("down");
    launchAsKnownGuest();
    waitForMessage("no_connection_text");
    tap("yes");
    // Lets the first dialog go, so that the next wait does not take it for the second one.
    step(1);
    waitForMessage("no_connection_text");

    fault("up");
    tap("yes");
    wait("Lobby");
    EXPECT_EQ(storage().UserID(), playerId);
}

TEST_F(SignIn, AStalledRequestShowsTheLoaderIsPostedAgainAndEndsInTheConnectionDialog)
{
    signIn();
    fault("action collect_bonus stall");
    client().CallCollectHourly();

    // The loader is due 27 seconds after the post and the time-out after 30. The steps stop just
    // short of each and just past it: 26.9, 27.1, 29.9 and 30.1.
    step(26.9);
    EXPECT_FALSE(find("effect_loader"));
    step(0.2);
    EXPECT_TRUE(find("effect_loader"));
    step(2.8);
    EXPECT_EQ(posts("collect_bonus"), 1);
    step(0.2);
    awaitPosts("collect_bonus", 2);

    // Each attempt gets three seconds more than the one before.
    int attempts = 2;
    // Each step ends 0.3 seconds before the time-out is due, and the wait allows 0.5 for it. The
    // first time-out is already in the log, so during attempt 2 the count becomes 2, and the loop
    // ends with six posts.
    for (const int seconds : {33, 36, 39, 42}) {
        step(seconds - 0.3);
        EXPECT_EQ(posts("collect_bonus"), attempts);
        waitUntil(
            "the time-out", [&] { return logged("Timeout retrying") == attempts; }, 0.5);
        awaitPosts("collect_bonus", ++attempts);
    }
    // The sixth attempt has 45 seconds, so nothing shows after 44, and the dialog comes within the
    // next two.
    step(44);
    EXPECT_FALSE(find("message"));
    waitForMessage("connection_error", 2);
    step(0.1);
    EXPECT_FALSE(find("effect_loader"));
    EXPECT_EQ(posts("collect_bonus"), 6);

    tap("yes");
    wait("Login");
    EXPECT_EQ(signInAsGuest(*this), playerId);
}

TEST_F(SignIn, ABlockedPlayerGetsTheMessageAndKeepsTheToken)
{
    const auto logins = heard<SocialLoginEvent>();
    launchAsKnownGuest();
    // The block can be set only now, because launchAsKnownGuest() creates the player.
    changePlayer([](sandbox::Player& player) { player.state("account")["is_block"] = true; });
    waitForMessage("block_message");
    tap("yes");

    EXPECT_THAT(lastOpenedLink(), AllOf(StartsWith("mailto:support@vantry.example?subject="),
                                        HasSubstr("support-" + playerId.toStdString() + "&body=")));
    EXPECT_EQ(Storage::GuestAccessToken(), k_Token);
    EXPECT_TRUE(logins->empty());
    EXPECT_FALSE(storage().m_UserDataDictionary);

    const QString blocked = playerId;
    changePlayer([](sandbox::Player& player) { player.state("account")["is_block"] = false; });
    EXPECT_EQ(signInAsGuest(*this), blocked);
}

TEST_F(SignIn, ARefusedTokenIsForgottenAndTheNextTapStartsANewAccount)
{
    // Only one refusal, so the sign-in at the end meets a working script and gets a different
    // player because the old token is gone.
    fault("script guest_connect.php refuse 1 times");
    launchAsKnownGuest();
    // The login screen shows its buttons again, without a dialog.
    wait("login_buttons");
    EXPECT_FALSE(find("message"));
    EXPECT_EQ(Storage::GuestAccessToken(), "");

    EXPECT_NE(signInAsGuest(*this), playerId);
}

TEST_F(SignIn, AReplyThatBuildsNoPlayerIsRetriedLikeAFailedTransfer)
{
    int replies = 0;
    // Only the first reply loses the field. The second one is whole, so two replies lead to the
    // lobby.
    sandbox().traffic().rewriteReplies("guest_connect.php", [&](Json& reply) {
        if (++replies == 1)
            reply.erase("levelMultiplier");
    });
    expectProblem("levelMultiplier");
    launchAsKnownGuest();
    wait("Lobby");
    EXPECT_EQ(replies, 2);
}

TEST_F(SignIn, AnotherReplyDoesNotLeaveAStalledSignInWithoutItsTimeOut)
{
    // Only the first post stalls. The install referrer's reply arrives meanwhile and must not
    // cancel the sign-in's time-out, which is due after 30 seconds; 30.5 gets past it.
    fault("script guest_connect.php stall 1 times");
    launchAsKnownGuest();
    waitUntil("the sign-in", [&] { return posts("guest_connect.php") == 1; });
    client().CallSendInstallReferrer({{"type", "install"}, {"referrer", "friend"}});
    step(30.5);
    awaitPosts("guest_connect.php", 2);
    wait("Lobby");
    EXPECT_EQ(posts("mobile_user_install_update.php"), 1);
}

TEST_F(SignIn, AFailedSignInRestartsItselfAndNotALaterRequest)
{
    fault("script guest_connect.php error 1 times");
    fault("script logger.php stall");
    // Makes another request the latest one while the failed sign-in waits to be restarted.
    // Restarting whichever request came last would post logger.php twice and guest_connect.php
    // once.
    Events::instance().AddListener<UIClickOnLoginDialog>(Owner::process(), [] {
        Timer::nextFrame(Owner::process(), [] { client().CallRequestingOtherLoginOption("a@b.example", "A"); });
    });
    launchAsKnownGuest();
    wait("Lobby", 5);
    EXPECT_EQ(posts("guest_connect.php"), 2);
    EXPECT_EQ(posts("logger.php"), 1);
}

TEST_F(SignIn, TheListenersSurviveTheLocalProviderWhichHasNoPlayerData)
{
    launch();
    wait("login_guest");
    const Ref<LoginView> view = Scene::findAnywhere<LoginView>();
    const auto logins = heard<SocialLoginEvent>();
    // The asset manager says so in the log, and goes on.
    expectProblem("There is no player data");
    // Logs in without the backend: the login event is still raised once, while guest_connect.php
    // gets no post.
    view->DoLocalLogin();
    frames(2);
    EXPECT_EQ(logins->count(), 1);
    EXPECT_EQ(posts("guest_connect.php"), 0);
}

// In a mailto link a plus sign stands for itself, so blanks have to be written as %20. Nobody has
// signed in yet, so no player id follows "support-" in the subject.
TEST_F(SignIn, TheSupportButtonOpensAMailWithoutPlusSigns)
{
    launch();
    tap("support");
    EXPECT_THAT(lastOpenedLink(),
                AllOf(StartsWith("mailto:support@vantry.example?subject=Vantry%20Bingo%20support-&body="),
                      HasSubstr("Last%20TransactionID%3A%20No%20ID%20found"), testing::Not(HasSubstr("+"))));
}

/// Whatever goes wrong with a request that the login screen waits for, the player is told.
class BrokenReply : public SignIn, public testing::WithParamInterface<const char*> {
protected:
    // Joins the script and the parameter into one fault, for example "script cmd.php empty".
    void breakScript(const QString& script) { fault("script " + script + ' ' + GetParam()); }
};

TEST_P(BrokenReply, OfTheStatusEndsInTheNoConnectionDialog)
{
    breakScript("mobile/status.htm");
    launch();
    waitForMessage("no_connection_text", 2);
}

TEST_P(BrokenReply, OfTheTokenEndsInADialogAndTheButtons)
{
    breakScript("get_guest_token.php");
    launch();
    tap("login_guest");
    waitForMessage("purchase_error_text", 2);

    fault("clear");
    tap("yes");
    EXPECT_FALSE(signInAsGuest(*this).isEmpty());
}

// The first post and five retries make six, as for a stalled request, but here a patience of 2
// covers them all, as no time-out is waited for. Unlike a refusal, a broken reply leaves the token
// stored.
TEST_P(BrokenReply, OfTheSignInIsRetriedAndNeverCostsTheToken)
{
    breakScript("guest_connect.php");
    launchAsKnownGuest();
    waitForMessage("connection_error", 2);
    EXPECT_EQ(posts("guest_connect.php"), 6);
    EXPECT_EQ(Storage::GuestAccessToken(), k_Token);
}

// The sign-in's reply asks for a logout, and the logout's own request is broken too. The buttons
// must come back all the same, with the token still on the device.
TEST_P(BrokenReply, OfAForcedLogoutBringsTheButtonsBack)
{
    patchReplies("guest_connect.php", {{"status", "error"}, {"force_logout", "true"}});
    breakScript("cmd.php");
    launchAsKnownGuest();
    wait("login_guest", 2);
    EXPECT_EQ(Storage::GuestAccessToken(), k_Token);
}

// Each value is both the word for the fault and the ending of the test's name.
INSTANTIATE_TEST_SUITE_P(SignIn, BrokenReply, testing::Values("error", "malformed", "empty"),
                         [](const auto& info) { return info.param; });

TEST_F(SignIn, AStatusWithoutThisPlatformEndsInTheNoConnectionDialog)
{
    patchReplies("mobile/status.htm", {{"platform", {{"Android", nullptr}}}});
    launch();
    waitForMessage("no_connection_text", 2);
}

} // namespace
