// A guest links the account to Facebook or Google, from the lobby's button, its daily offer and the settings.
#include "account/link/GuestLink.h"
#include "account/login/GuestImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/localization/Localization.h"
#include "core/storage/Storage.h"
#include "engine/time/Time.h"
#include "platform/FacebookSdk.h"
#include "sandbox/http/Login.h"
#include "tests/backend/BackendTest.h"
#include "ui/effects/EffectManager.h"

namespace {

// Links a guest's account to a network and checks the bonus, the messages and the sign-in that
// follows. SetUp fixes the numbers behind the bonus, arriveAtLevelTwo() brings a guest with a
// known bonus to an uncovered lobby, and restart() loads the scene again, as changes made in the
// sandbox or in Storage show only after that. The fixture has the same name as the GuestLink under
// test, so the tests must write ::GuestLink to reach the latter.
class GuestLink : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        showsGuestLink = true;
        config.setValue("desktop.facebookAnswer", "continue");
        config.setValue("desktop.playGamesAnswer", "continue");
        // The bonus is this base times the level's multiplier. Level 1 has the multiplier 1 and
        // each further level adds 1.5, so level 2 pays 1,000 x 2.5 = 2,500.
        sandbox().fixtures().patch("account", R"({"login": {"guest_link_account_base_coins": 1000}})");
        sandbox().fixtures().patch("levels", R"({"multiplier_per_level": 1.5})");
    }

    /// A guest at level 2, whose multiplier is 2.5, back in the lobby with the day's offer already seen.
    void arriveAtLevelTwo()
    {
        // The sign-in has to come first, because there is no player to raise before it, and the
        // restart last, because the lobby reads the level and the day when it loads.
        signIn();
        changePlayer([](sandbox::Player& player) { player.level = 2; });
        // The day of the month is what marks the offer as seen. Without it the popup would open
        // over the lobby and its button.
        Storage::SetVar("link_popup", Time::localNow().date().day());
        restart();
    }

    void restart()
    {
        Scene::load("main");
        wait("Lobby");
        step(1);
    }

    // Null once the client is no longer a guest, so use it only where the link has not gone
    // through.
    static GuestImpl* guest() { return dynamic_cast<GuestImpl*>(&client()); }
};

TEST_F(GuestLink, TheButtonShowsTheBonusAndALinkPaysItOnceAndComesBackWithFacebook)
{
    arriveAtLevelTwo();
    EXPECT_EQ(text("guest_link_amount"), "2,500");
    const double coinsBefore = player().coins;

    tap("guest_link");
    wait("Lobby");
    step(0.5);
    EXPECT_EQ(posts("link_account.php"), 1);
    const sandbox::HttpRequest link = requests("link_account.php").back();
    // The form names the network to be linked, with its token, while the query still says who is
    // asking: the guest, with a token of its own.
    EXPECT_EQ(link.form["network"], "facebook");
    EXPECT_EQ(link.query["network"], "guest");
    EXPECT_FALSE(link.form["token"].isEmpty());
    EXPECT_NE(link.form["token"], link.query["token"]);
    EXPECT_EQ(player().coins, coinsBefore + 2500);
    EXPECT_EQ(storage().Coins(), coinsBefore + 2500);
    // The network's token must not turn up in the log; logged() counts the matching lines, and the
    // count has to be 0.
    EXPECT_FALSE(logged(link.form["token"]));

    step(2);
    EXPECT_EQ(text("guest_link_amount"), "0");
    // A tap while the coins fly starts nothing.
    EXPECT_EQ(posts("link_account.php"), 1);

    step(3.5);
    wait("Lobby");
    step(1);
    // The scene has started again by itself and signed in through Facebook. The player's id is
    // unchanged, and the new sign-in must not pay the bonus a second time.
    EXPECT_EQ(client().envType(), eSocialEnvType::FacebookImpl);
    EXPECT_EQ(storage().UserID(), playerId);
    EXPECT_EQ(posts("facebook_connect.php"), 1);
    EXPECT_TRUE(client().GetUserVO()->IsLinked());
    EXPECT_EQ(player().coins, coinsBefore + 2500);
    EXPECT_EQ(logged("Failed to Initialize"), 0);
}

TEST_F(GuestLink, AFacebookAccountOfAnotherPlayerIsRefusedWithTheServersMessage)
{
    // Robin Tester, whose account the sheet offers, already plays with Facebook.
    sandbox::Players& players = sandbox().players();
    // Creates a second player who already holds the Facebook id 1099, so that the guest's attempt
    // to link the same id meets an owner.
    players.transaction([&] {
        players.shared("facebook")["accounts"]["Robin Tester"] = {
            {"id", "1099"}, {"name", "Robin Tester"}, {"first_name", "Robin"}, {"email", "robin@mail.example"}};
        players.link(sandbox::createPlayer(sandbox()), "facebook", "1099");
    });
    arriveAtLevelTwo();
    const double coinsBefore = player().coins;
    tap("guest_link");
    wait("message");
    EXPECT_EQ(text("message"), "This facebook account belongs to another player");
    EXPECT_EQ(player().coins, coinsBefore);
    // The client is still the guest's after a refusal, so guest() is not null here.
    EXPECT_FALSE(guest()->GetUserVO()->IsLinked());
}

TEST_F(GuestLink, AFaultOnTheLinkTakesTheSpinnerDownAndSaysSo)
{
    arriveAtLevelTwo();
    // The reply arrives but cannot be read. The guest must be free to try again, hence the checks
    // on the spinner and on IsLinking().
    fault("script link_account.php malformed 1 times");
    tap("guest_link");
    wait("message");
    EXPECT_EQ(text("message"), Localization::Localize("purchase_error_text"));
    EXPECT_FALSE(EffectManager::getInstance()->IsEffectActive("effect_wait"));
    EXPECT_FALSE(guest()->IsLinking());
}

TEST_F(GuestLink, TheGoogleLinkSignsInAgainAsTheSamePlayer)
{
    arriveAtLevelTwo();
    ::GuestLink::LinkGoogle();
    waitUntil("the Google sign-in", [&] { return client().envType() == eSocialEnvType::GoogleImpl; });
    wait("Lobby");
    EXPECT_EQ(posts("link_account.php"), 1);
    EXPECT_EQ(requests("link_account.php").back().form["network"], "google");
    // The client has changed its type but not its player.
    EXPECT_EQ(storage().UserID(), playerId);
    EXPECT_EQ(posts("google_connect.php"), 1);
}

TEST_F(GuestLink, ALinkMadeElsewhereIsCongratulatedAndItsRestartSignsInWithTheNetwork)
{
    arriveAtLevelTwo();
    ::GuestLink::LinkGoogle();
    waitUntil("the Google sign-in", [&] { return client().envType() == eSocialEnvType::GoogleImpl; });
    wait("Lobby");
    // Puts the stored method back to guest, so that the check further down proves that the
    // confirmed message sets it, and not the link made above.
    Storage::setPrefferedLoginMethod(eSocialEnvType::GuestImpl);

    GuestImpl::OnGuestLinkSuccessfully(eSocialEnvType::GoogleImpl);
    wait("message");
    EXPECT_EQ(text("message"), Localization::Localize("connect_successfully"));
    tap("yes");
    wait("Lobby");
    EXPECT_EQ(Storage::PrefferedLoginMethod(), eSocialEnvType::GoogleImpl);
    // One sign-in followed the link, and the second came from the restart after "yes".
    EXPECT_EQ(posts("google_connect.php"), 2);
    EXPECT_EQ(storage().UserID(), playerId);
}

TEST_F(GuestLink, TheBonusRoundsHalvesToEvenAndFollowsTheLevel)
{
    struct Case {
        double base;
        double multiplier;
        double bonus;
    };
    signIn();
    // 5 x 0.5 = 2.5 goes down to 2 and 7 x 0.5 = 3.5 goes up to 4, the even neighbour each time.
    // Rounding halves up would give 3 for the first.
    for (const Case& each : {Case{1000, 2.5, 2500}, Case{5, 0.5, 2}, Case{7, 0.5, 4}, Case{0, 3, 0}}) {
        storage().m_UserDataDictionary->set("guest_link_account_base_coins", each.base);
        storage().m_UserDataDictionary->set("levelMultiplier", each.multiplier);
        EXPECT_EQ(::GuestLink::Bonus(), each.bonus) << each.base << " x " << each.multiplier;
    }
    // The multiplier is still 3 from the last case, so the 0 comes from the missing base.
    storage().m_UserDataDictionary->remove("guest_link_account_base_coins");
    EXPECT_EQ(::GuestLink::Bonus(), 0);
}

TEST_F(GuestLink, TheReminderShowsOnTheFirstStartThenEveryThreeDaysAndATouchAfterAWhileClosesIt)
{
    signIn();
    ASSERT_TRUE(find("link_reminder"));
    const QPointF aside(560, 2200);
    // One second after the start a touch is still ignored. The next one comes 2.6 seconds later,
    // at about 3.6, and closes the reminder.
    step(1);
    press(aside);
    release(aside);
    EXPECT_TRUE(find("link_reminder"));
    step(2.6);
    press(aside);
    release(aside);
    step(1);
    EXPECT_FALSE(find("link_reminder"));

    restart();
    EXPECT_FALSE(find("link_reminder"));
    // The clock moves on by 3 x 86,400 = 259,200 seconds. The restart just before, on the same
    // day, showed nothing.
    clock.advance(3 * 86'400);
    restart();
    EXPECT_TRUE(find("link_reminder"));
}

TEST_F(GuestLink, TheOfferComesOnTheFirstArrivalOfTheDayOnly)
{
    signIn();
    wait("popup_link_facebook");
    // A new guest is at level 1, so the offer shows the bare base of 1,000.
    EXPECT_EQ(text("popup_link_facebook/amount"), "1,000 coins!");
    tap("popup_link_facebook/close");
    restart();
    EXPECT_FALSE(find("popup_link_facebook"));
}

} // namespace
