// Signing in with Facebook, Google and Apple, played through the desktop's stand-ins against the sandbox.
#include "account/login/AppleImpl.h"
#include "account/login/FacebookImpl.h"
#include "account/login/LoginView.h"
#include "core/events/AccountEvents.h"
#include "core/localization/Localization.h"
#include "engine/widgets/Image.h"
#include "lobby/header/HeaderWidgets.h"
#include "platform/FacebookSdk.h"
#include "platform/FacebookSettings.h"
#include "platform/PlayGames.h"
#include "tests/backend/BackendTest.h"
#include "ui/popups/PopupManager.h"

#include <QFile>

namespace {

class NetworkSignIn : public BackendTest {
protected:
    void answer(const QString& setting, const QString& choice) { config.setValue("desktop." + setting, choice); }

    /// Starts the app again, as the phone does after it was closed.
    void restart()
    {
        // Does not wait for the lobby, so a test can look at whatever the start brings up first.
        Scene::load("main");
        frames();
    }

    /// Starts again and expects to go straight in, with neither a sheet nor the buttons on the way.
    void comeBack()
    {
        restart();
        // The checks run each time the wait looks again, so a sheet or a set of buttons seen on
        // the way fails the test even if it is gone by the time the lobby opens.
        waitUntil("the lobby", [&] {
            EXPECT_FALSE(find("system_sheet"));
            EXPECT_FALSE(find("login_buttons"));
            return find("Lobby") != nullptr;
        });
        EXPECT_EQ(storage().UserID(), playerId);
    }

    /// Takes the network's button and the sheet's first choice, and waits for the lobby.
    void signInWith(const QString& button)
    {
        launch();
        tap(button);
        tap("system_sheet/continue");
        wait("Lobby");
        playerId = storage().UserID();
    }

    void waitForButtons() { wait("login_buttons"); }
    void waitForMessage(const QString& key)
    {
        wait("message");
        EXPECT_EQ(text("message"), Localization::Localize(key));
    }

    sandbox::HttpRequest lastRequest(const QString& name)
    {
        const auto all = requests(name);
        // Calling back() on an empty list would be undefined, so a request that was never made
        // ends the test with its name instead.
        if (all.empty())
            throw Error("Nothing was posted to " + name);
        return all.back();
    }

    static FacebookSdk& facebook() { return Platform::get<FacebookSdk>(); }
    static PlayGames& playGames() { return Platform::get<PlayGames>(); }
    // Needs a scene with a UserPortrait in it, so call it once the lobby is there.
    static Sprite portrait() { return Scene::findAnywhere<UserPortrait>()->m_UserPortrait->sprite(); }
};

TEST_F(NetworkSignIn, TheFirstStartOffersFacebookGoogleAndGuestButNotApple)
{
    launch();
    waitForButtons();
    for (const char* button : {"login_facebook", "login_google", "login_guest"})
        EXPECT_TRUE(find(button)) << button;
    EXPECT_FALSE(find("login_apple"));
    // Counts cannot be negative, so a sum of 0 means that none of the three was posted.
    EXPECT_EQ(posts("facebook_connect.php") + posts("google_connect.php") + posts("appleid_connect.php"), 0);
}

TEST_F(NetworkSignIn, FacebookShowsItsSheetOnceAndTheNextStartBringsTheSamePlayerWithARefreshedToken)
{
    launch();
    tap("login_facebook");
    wait("system_sheet");
    // The backend hears of the sign-in only after the sheet is answered.
    EXPECT_EQ(posts("facebook_connect.php"), 0);
    tap("system_sheet/continue");
    wait("Lobby");
    playerId = storage().UserID();

    ASSERT_EQ(posts("facebook_connect.php"), 1);
    const sandbox::HttpRequest first = lastRequest("facebook_connect.php");
    // The token belongs in the query and must not be repeated in the form, as the check below
    // makes sure.
    EXPECT_EQ(first.query["access_token"], facebook().currentAccessToken()->tokenString);
    EXPECT_EQ(first.query["network"], "facebook");
    EXPECT_EQ(first.form["user_lang"], "en_US");
    EXPECT_FALSE(first.form.contains("access_token"));
    EXPECT_EQ(text("name"), "Robin Tester");
    // The picture comes by a request of its own after the lobby opens, so it needs a moment.
    step(1);
    EXPECT_EQ(portrait().name(), "facebook picture");
    EXPECT_EQ(Storage::PrefferedLoginMethod(), eSocialEnvType::FacebookImpl);
    // Every later request of the session says whose it is.
    EXPECT_EQ(lastRequest("cmd.php").query["access_token"], first.query["access_token"]);

    comeBack();
    ASSERT_EQ(posts("facebook_connect.php"), 2);
    // The stored login is refreshed on the way in, so the second sign-in must carry a different
    // token from the first.
    EXPECT_NE(lastRequest("facebook_connect.php").query["access_token"], first.query["access_token"]);
    EXPECT_EQ(Storage::PrefferedLoginMethod(), eSocialEnvType::FacebookImpl);
    EXPECT_EQ(logged("RefreshAccessToken"), 1);
}

TEST_F(NetworkSignIn, AnUnreadableOrRefusedGraphAnswerLeavesTheDefaultPortrait)
{
    // Set before the sign-in, since the picture is asked for as soon as the lobby is up. It
    // applies once, which is why the second half sets a fault of its own.
    fault("script graph/me/picture malformed 1 times");
    signInWith("login_facebook");
    step(1);
    EXPECT_NE(portrait().name(), "facebook picture");
    // An answer that cannot be read and a request that is refused leave the same portrait but
    // different lines in the log.
    EXPECT_EQ(logged("The Graph API's answer holds no picture"), 1);

    fault("script graph/me/picture refuse 1 times");
    restart();
    wait("Lobby");
    step(1);
    EXPECT_NE(portrait().name(), "facebook picture");
    EXPECT_EQ(logged("The profile picture did not come"), 1);
}

TEST_F(NetworkSignIn, AFailedRefreshSignsInWithTheTokenThatTheSdkStillHolds)
{
    signInWith("login_facebook");
    fault("script graph/refresh refuse 1 times");
    restart();
    wait("Lobby");
    EXPECT_EQ(storage().UserID(), playerId);
    const auto logins = requests("facebook_connect.php");
    ASSERT_EQ(logins.size(), 2u);
    // Both sign-ins carry the same token, because the refused refresh brought no newer one.
    EXPECT_EQ(logins[1].query["access_token"], logins[0].query["access_token"]);

    // An hour later the old token is dead, and without a refresh there is nothing left to sign in with: the buttons
    // come back, and no dialog.
    fault("script graph/refresh refuse 1 times");
    // One second more than the 3,600 of an hour. The refusal had to be set again, since the first
    // was used up by the restart above.
    away(3601);
    waitForButtons();
    EXPECT_FALSE(find("message"));
    EXPECT_FALSE(facebook().isLoggedIn());
}

TEST_F(NetworkSignIn, CancellingASheetBringsTheButtonsBackAndPostsNothing)
{
    // The script is the one that must stay without posts when the named button's sheet gets the
    // given choice.
    struct Case {
        const char* button;
        const char* setting;
        const char* choice;
        const char* script;
    };
    for (const Case& each : {Case{"login_facebook", "facebookAnswer", "cancel", "facebook_connect.php"},
                             Case{"login_facebook", "facebookAnswer", "error", "facebook_connect.php"},
                             Case{"login_google", "playGamesAnswer", "cancel", "google_connect.php"},
                             Case{"login_google", "playGamesAnswer", "no-code", "google_connect.php"}}) {
        SCOPED_TRACE(std::string(each.setting) + ' ' + each.choice);
        answer(each.setting, each.choice);
        // The app is launched only for the first case. The later ones start from the buttons that
        // the previous case brought back, which is part of what is tested.
        if (!hasStarted())
            launch();
        tap(each.button);
        // The buttons were up before the tap, so waiting at once could find the old ones. Half a
        // second lets the answer arrive first.
        step(0.5);
        waitForButtons();
        EXPECT_EQ(posts(each.script), 0);
        EXPECT_FALSE(find("message"));
    }
    // Counted over all four cases together: each of the two lines may appear once.
    EXPECT_EQ(logged("Login cancelled by Player"), 1);
    EXPECT_EQ(logged("login error: "), 1);
}

TEST_F(NetworkSignIn, APlayGamesThatCannotBeActivatedBringsTheButtonsBackInsteadOfWaiting)
{
    config.setValue("desktop.playGamesActive", false);
    expectProblem("Google Play could not be activated");
    launch();
    waitForButtons();
    // Listens before the tap. The failure has to be reported exactly once, because it is what
    // brings the buttons back.
    const auto failures = heard<SocialLoginFailEvent>();
    tap("login_google");
    step(0.5);
    waitForButtons();
    EXPECT_EQ(failures->count(), 1);
    EXPECT_EQ(posts("google_connect.php"), 0);
}

TEST_F(NetworkSignIn, TheLocalSignInIsOfferedOnlyBySettingAndReachesALobbyThatStillTakesTaps)
{
    launch();
    waitForButtons();
    EXPECT_FALSE(find("login_local"));

    // The first launch showed no such button. The setting is read when the login screen is made,
    // so the scene has to load again.
    config.setValue("login.localSignIn", true);
    Scene::load("main");
    frames();
    waitForButtons();
    // Without the backend there is no player data, and nothing that needs it is shown; the lobby stays usable. The
    // content has nowhere to come from.
    for (const char* problem : {"Not a web address", "down load failed", "bundle"})
        expectProblem(problem);
    tap("login_local");
    wait("Lobby");
    step(2);
    // Nor what needs a player of the backend: the missions, the ladder's league and its Play, the profile.
    for (const char* absent : {"missions", "league", "play", "next_ticket", "stage"})
        EXPECT_FALSE(find(absent)) << absent;
    wait("ladder_offline");
    EXPECT_TRUE(find("=The Trophy Ladder needs a connection. Sign in to climb the leagues and play for their prizes."));
    tap("settings");
    wait("popup_settings/help");
    EXPECT_FALSE(find("popup_settings/profile"));
    PopupManager::GetInstance()->CloseAll();
    step(0.5);
    // Each control must take a tap and leave the lobby standing. The popups are closed after every
    // round so that none covers the next control, and a spinner still there would mean that
    // something waits for an answer that cannot come.
    for (const char* control : {"friends", "settings", "buy", "rooms"}) {
        SCOPED_TRACE(control);
        EXPECT_TRUE(tryTap(find(control)));
        step(1);
        PopupManager::GetInstance()->CloseAll();
        step(0.5);
        EXPECT_TRUE(find("Lobby"));
        EXPECT_FALSE(find("effect_wait"));
    }
    EXPECT_EQ(posts("guest_connect.php") + posts("facebook_connect.php") + posts("google_connect.php"), 0);
}

TEST_F(NetworkSignIn, ABackendRefusalLogsOutOfTheNetworkShowsTheButtonsAndTheNextTapShowsTheSheetAgain)
{
    struct Case {
        const char* script;
        const char* button;
    };
    for (const Case& refused :
         {Case{"google_connect.php", "login_google"}, Case{"facebook_connect.php", "login_facebook"}}) {
        SCOPED_TRACE(refused.script);
        // One refusal for each script, so the sign-in at the end of the test goes through.
        fault(QString("script ") + refused.script + " refuse 1 times");
        if (!hasStarted())
            launch();
        tap(refused.button);
        tap("system_sheet/continue");
        // Waits for the post itself before looking for the buttons, so that the refusal and not an
        // earlier screen is what is judged.
        awaitPosts(refused.script, 1);
        waitForButtons();
        // Gives a dialog or a spinner time to appear before their absence is checked.
        step(1);
        EXPECT_FALSE(find("message"));
        EXPECT_FALSE(find("effect_wait"));
    }
    EXPECT_FALSE(facebook().isLoggedIn());

    // The refusal logged the player out of Facebook, so the sheet must come up again instead of a
    // silent sign-in with the held token.
    tap("login_facebook");
    wait("system_sheet");
    tap("system_sheet/continue");
    wait("Lobby");
}

TEST_F(NetworkSignIn, AnAnswerThatComesAfterItsProviderWasReplacedCallsNothing)
{
    launch();
    waitForButtons();
    const Ref<LoginView> view = Scene::findAnywhere<LoginView>();
    // Calls the view directly, because the second choice is made while the sheet of the first is
    // still open.
    view->DoLogin("FacebookImpl");
    wait("system_sheet");
    view->DoLogin("GuestImpl");
    wait("Lobby");
    // Answers the sheet that Facebook left behind after the guest has already reached the lobby.
    // The late answer must neither post nor replace the guest's client.
    tap("system_sheet/continue");
    step(1);
    EXPECT_EQ(posts("facebook_connect.php"), 0);
    EXPECT_EQ(client().envType(), eSocialEnvType::GuestImpl);
}

TEST_F(NetworkSignIn, GoogleSendsItsCodeOnceAndLaterRequestsCarryTheTokenThatTheReplyGives)
{
    signInWith("login_google");
    const sandbox::HttpRequest login = lastRequest("google_connect.php");
    EXPECT_FALSE(login.form["auth_code"].isEmpty());
    EXPECT_EQ(login.query["network"], "google");
    EXPECT_EQ(login.form["user_lang"], "en_US");
    EXPECT_EQ(login.query["locale"], "en_US");
    // The code is for the sign-in alone. From then on requests carry the access token out of the
    // reply, in the form and not in the query.
    const QString token = lastRequest("cmd.php").form["google_access_token"];
    EXPECT_FALSE(token.isEmpty());
    EXPECT_FALSE(lastRequest("cmd.php").query.contains("auth_code"));
    EXPECT_EQ(text("name"), "Robin Tester");
    EXPECT_EQ(Storage::PrefferedLoginMethod(), eSocialEnvType::GoogleImpl);

    comeBack();
    const sandbox::HttpRequest again = lastRequest("google_connect.php");
    // A code is good for one sign-in, so the next start has to bring a new one.
    EXPECT_NE(again.form["auth_code"], login.form["auth_code"]);
    // What the first session left behind goes nowhere.
    EXPECT_FALSE(again.form.contains("google_access_token"));
}

TEST_F(NetworkSignIn, TheGooglePictureComesOnlyFromAWebAddress)
{
    int replies = 0;
    // The reply to the first sign-in passes unchanged, and the second gets a file address in place
    // of the picture's. That lets one test see both outcomes.
    sandbox().traffic().rewriteReplies("google_connect.php", [&](Json& reply) {
        if (++replies == 2)
            reply["google"]["pic"] = "file:///etc/hostname";
    });
    signInWith("login_google");
    step(1);
    EXPECT_EQ(portrait().size().height(), 100);

    restart();
    wait("Lobby");
    int pictures = 0;
    // Asks for the picture directly and counts the callbacks. With an address that is not on the
    // web the callback must not run at all, not even with an empty picture.
    client().GetUserPicture("me", [&](const Sprite&) { ++pictures; });
    step(1);
    EXPECT_EQ(pictures, 0);
}

// The login screen has no Apple button here, so the tests reach Apple through the stored method,
// which the start then follows by itself.
class AppleSignIn : public NetworkSignIn {
protected:
    /// A phone whose last sign-in was with Apple.
    void launchAsApplePlayer()
    {
        sandbox();
        start();
        // Has to be stored before the scene loads, because the start reads it to decide which
        // provider to try.
        Storage::setPrefferedLoginMethod(eSocialEnvType::AppleImpl);
        Scene::load("main");
        frames();
    }
};

TEST_F(AppleSignIn, AStoredAppleMethodShowsItsSheetAndTheNextStartGoesStraightIn)
{
    launchAsApplePlayer();
    tap("system_sheet/continue");
    wait("Lobby");
    playerId = storage().UserID();
    const sandbox::HttpRequest fresh = lastRequest("appleid_connect.php");
    const QString appleId = fresh.form["apple_id"];
    EXPECT_FALSE(appleId.isEmpty());
    EXPECT_FALSE(fresh.form["identityToken"].isEmpty());
    EXPECT_EQ(fresh.form["fullName"], "Robin Tester");
    EXPECT_EQ(fresh.query["fullName"], "Robin Tester");
    // The first sign-in's query leaves these out, while the return below sends at least the locale
    // and the language.
    for (const char* absent : {"locale", "user_lang", "bonus_id", "referrer"})
        EXPECT_FALSE(fresh.query.contains(absent)) << absent;
    EXPECT_EQ(lastRequest("cmd.php").query["apple_id"], appleId);
    EXPECT_EQ(text("name"), "Robin Tester");
    // The Apple id identifies the player, so it must not be written to the log, neither now nor
    // after the return.
    EXPECT_EQ(logged(appleId), 0);

    comeBack();
    const sandbox::HttpRequest known = lastRequest("appleid_connect.php");
    EXPECT_EQ(known.form["apple_id"], appleId);
    // With a known id there is no sheet and so nothing new to tell. The fields are still sent,
    // empty, and the name on screen comes from what the backend kept.
    for (const char* empty : {"identityToken", "email", "fullName"}) {
        EXPECT_TRUE(known.form.contains(empty)) << empty;
        EXPECT_EQ(known.form[empty], "") << empty;
    }
    EXPECT_EQ(known.query["locale"], "en_US");
    EXPECT_EQ(known.query["user_lang"], "en_US");
    EXPECT_EQ(text("name"), "Robin Tester");
    EXPECT_EQ(logged(appleId), 0);
}

TEST_F(AppleSignIn, AnIdThatAppleNoLongerHoldsShowsTheSheetAgain)
{
    launchAsApplePlayer();
    tap("system_sheet/continue");
    wait("Lobby");
    playerId = storage().UserID();

    // A revoked authorisation starts over, and Apple tells the name again; one that it lost does not.
    for (const auto& [state, name] : {std::pair{"revoked", "Robin Tester"}, std::pair{"not-found", ""}}) {
        SCOPED_TRACE(state);
        // Has to be set before the restart, where the state of the stored id is looked up.
        answer("appleCredential", state);
        restart();
        tap("system_sheet/continue");
        wait("Lobby");
        EXPECT_EQ(storage().UserID(), playerId);
        const sandbox::HttpRequest login = lastRequest("appleid_connect.php");
        EXPECT_FALSE(login.form["identityToken"].isEmpty());
        // The identity token is there both times, because the sheet was shown both times; only the
        // name differs.
        EXPECT_EQ(login.form["fullName"], name);
        EXPECT_TRUE(login.form.contains("email"));
        EXPECT_EQ(text("name"), "Robin Tester");
    }
}

TEST_F(AppleSignIn, AnErrorShowsApplesWordsAndTheButtons)
{
    answer("appleAnswer", "error");
    expectProblem("apple login error: ");
    launchAsApplePlayer();
    wait("message");
    EXPECT_EQ(text("message"), "The sign-in could not be completed. (1000)");
    // The message has to be confirmed before the buttons come back.
    tap("yes");
    waitForButtons();
    EXPECT_EQ(posts("appleid_connect.php"), 0);
}

TEST_F(AppleSignIn, WithoutTheLoginScreenItFailsInsteadOfWaiting)
{
    launch();
    waitForButtons();
    const auto failures = heard<SocialLoginFailEvent>();
    expectProblem("needs the login screen's scene object");
    // Made by hand, apart from the login view, so it lacks the scene object it needs. The failure
    // must be reported from within Init(), as no time passes before the check.
    AppleImpl apple;
    apple.Init({});
    EXPECT_EQ(failures->count(), 1);
}

TEST_F(NetworkSignIn, AfterANetworksLogoutItForgetsThePlayerAndTheGuestTokenStays)
{
    for (const char* button : {"login_facebook", "login_google"}) {
        SCOPED_TRACE(button);
        if (!hasStarted())
            launch();
        // Stored anew for each network, to show that the logout clears the network's login and
        // leaves the guest's token alone.
        Storage::setGuestAccessToken("token-of-an-earlier-guest");
        tap(button);
        tap("system_sheet/continue");
        wait("Lobby");
        // The delayed reply opens a gap in which the logout is under way. Half a second in, the
        // player must still count as logged in; the state changes only once the backend has
        // answered.
        fault("action logout delay 1");
        client().Logout();
        step(0.5);
        EXPECT_TRUE(client().IsLoggedIn());
        waitForButtons();
        EXPECT_FALSE(facebook().isLoggedIn());
        EXPECT_FALSE(playGames().isAuthenticated());
        EXPECT_EQ(Storage::GuestAccessToken(), "token-of-an-earlier-guest");
        // Back to Default, so the next start offers the buttons instead of following the network
        // just left.
        EXPECT_EQ(Storage::PrefferedLoginMethod(), eSocialEnvType::Default);
    }
}

TEST_F(NetworkSignIn, AnotherFacebookAppInitialisesTheSdkAgain)
{
    signInWith("login_facebook");
    EXPECT_EQ(logged("Facebook: initialised"), 1);
    // The index is static and outlives the test, so it is set back to 0 at the end.
    FacebookSettings::SelectedAppIndex = 1;
    client().ChangeAppID();
    client().OnLogout({});
    tap("login_facebook");
    wait("system_sheet");
    // The line names the other app's id, which shows that the SDK was set up anew and did not keep
    // the first app.
    EXPECT_EQ(logged("Facebook: initialised for the app " + config.value("facebook.testAppId").text()), 1);
    FacebookSettings::SelectedAppIndex = 0;
}

TEST_F(NetworkSignIn, SharingATournamentWinShowsTheSheetAndLogsHowItEnded)
{
    signInWith("login_facebook");
    client().WinTournament(1'500'000);
    wait("system_sheet");
    // The amount is written with separators: 1'500'000 becomes 1,500,000.
    EXPECT_THAT(find("system_sheet")->property("text").toString().toStdString(),
                testing::HasSubstr("I just won 1,500,000 coins in a Vantry Bingo tournament"));
    tap("system_sheet/post");
    step(0.5);
    EXPECT_EQ(logged("Status: Success - Check log for details"), 1);
    EXPECT_EQ(logged("LastResponse: Success Response:\n{\"postId\""), 1);
}

TEST_F(NetworkSignIn, ASharedLinkLogsHowItEnded)
{
    launch();
    waitForButtons();
    struct Case {
        std::optional<FacebookSdk::DialogResult> result;
        QStringList lines;
    };
    // The four outcomes a dialog can have besides success. No result at all writes no status line,
    // while a result with nothing in it writes an empty status.
    const List<Case> cases{
        {std::nullopt, {"LastResponse: Null Response\n"}},
        {FacebookSdk::DialogResult{.error = "boom"},
         {"Status: Error - Check log for details", "LastResponse: Error Response:\nboom"}},
        {FacebookSdk::DialogResult{.cancelled = true, .rawResult = "{}"},
         {"Status: Cancelled - Check log for details", "LastResponse: Cancelled Response:\n{}"}},
        {FacebookSdk::DialogResult{}, {"Status: ", "LastResponse: Empty Response\n"}},
    };
    for (const Case& each : cases) {
        // Only lines after this position belong to the call, so the log of the launch and of
        // earlier cases does not disturb the comparison.
        const size_t before = log().size();
        FacebookImpl::HandleResult(each.result);
        QStringList written;
        for (size_t i = before; i < log().size(); ++i)
            written << log()[i].text;
        EXPECT_EQ(written, each.lines);
    }
}

TEST_F(NetworkSignIn, FacebookBodiesCarryTheFacebookIdAndGooglesDoNot)
{
    signInWith("login_facebook");
    const QString id = facebook().currentAccessToken()->userId;
    using Type = SocialImpl::ePostType;
    // The order of the keys is compared too, not just which of them are there.
    EXPECT_EQ(client().getPostForType(Type::Logger).keys(),
              (List<QString>{"severity", "message", "facebook_id", "category"}));
    EXPECT_EQ(client().getPostForType(Type::Logger).get("facebook_id").text(), id);
    // These three bodies must begin with the id under "fb", whereas the logger calls it
    // facebook_id and the default post has no "fb".
    for (const Type type : {Type::FriendInviteReport, Type::GiftSendReport, Type::GiftCenterFriendList}) {
        EXPECT_EQ(client().getPostForType(type).keys().front(), "fb");
        EXPECT_EQ(client().getPostForType(type).get("fb").text(), id);
    }
    EXPECT_FALSE(client().getPostForType(Type::DefaultPost).contains("fb"));
}

} // namespace
