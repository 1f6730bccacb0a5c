/*
 * Feeds links, pushes and install referrers to the app and checks which bonus id, referrer and
 * lobby destination DeepLinkManager holds and what the backend is sent. LinkAtStartTest sets one
 * link before the launch and reads the three values on the login screen. DeepLinkTest works with a
 * signed-in player, and its restartsOn tells a restart by whether the old lobby item is still
 * alive.
 */
#include "core/events/EconomyEvents.h"
#include "integrations/links/DeepLinkManager.h"
#include "platform/InstallReferrer.h"
#include "tests/support/Models.h"

namespace {

// An unset value leaves its place empty, so "8||" means bonus 8 with neither referrer nor
// destination.
QString values()
{
    return DeepLinkManager::Bonus_id() + '|' + DeepLinkManager::Referrer() + '|' + DeepLinkManager::LobbyDestination();
}

struct LinkCase {
    /// The setting that brings the link; null for the command line.
    const char* setting;
    const char* link;
    /// Bonus, referrer and destination.
    const char* expected;
};

// googletest finds this overload by the argument's type and names the link in its messages instead
// of dumping the struct's bytes.
void PrintTo(const LinkCase& each, std::ostream* out)
{
    *out << each.link;
}

class LinkAtStartTest : public JourneyTest, public testing::WithParamInterface<LinkCase> {};

TEST_P(LinkAtStartTest, IsReadWithoutARestart)
{
    // The link has to be in place before launch(), which reads it.
    if (GetParam().setting)
        config.setValue(GetParam().setting, GetParam().link);
    else
        config.arguments = {GetParam().link};
    launch();
    // The reference turns null when its item is destroyed, so it still holds at the end only if
    // the login screen was not loaded a second time.
    const Ref<QQuickItem> login = wait("Login");
    step(1);
    EXPECT_EQ(values(), GetParam().expected);
    EXPECT_TRUE(login);
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkAtStartTest,
    testing::Values(
        LinkCase{nullptr, "kelvora://open?bonus_id=7&lobby=club&referrer=mail", "7|mail|club"},
        LinkCase{nullptr, "kelvora://bonus_id=77&referrer=abc", "77|abc|"},
        LinkCase{nullptr, "kelvora://go?target_url=https%3A%2F%2Fa.example%2F%3Fbonus_id%3D8%26lobby%3Dx", "8||"},
        LinkCase{nullptr, "kelvora://go?referrer=kept&target_url=nowhere", "|kept|"},
        LinkCase{nullptr, "other://bonus_id=1", "||"},
        LinkCase{"desktop.appLink",
                 "fb100000000000002://authorize?target_url=https%3A%2F%2Fa.example%2F%3Fbonus_id%3D5", "5||"},
        LinkCase{"desktop.appLink", "fb999://authorize?lobby=y&target_url=https%3A%2F%2Fa.example%2F%3Fbonus_id%3D5",
                 "||y"},
        LinkCase{"desktop.deferredAppLink",
                 "x://y?data=%7B%22target_url%22%3A%22https%3A%2F%2Fa.example%3Fbonus_id%3D6%22%7D", "6||"},
        LinkCase{"desktop.deferredAppLink", "https://a.example/?bonus_id=9", "9||"}));

class DeepLinkTest : public ModelTest {
protected:
    /// Whether the app starts over after `happening`.
    bool restartsOn(const Action& happening)
    {
        // Starting over destroys the lobby item and nulls this reference, even if a new lobby is
        // up by then.
        const Ref<QQuickItem> lobby = wait("Lobby");
        happening();
        step(1);
        return !lobby;
    }
    static Action opening(const QString& link)
    {
        // Captures the link by value, because the action runs after the caller's string may be
        // gone.
        return [link] { Platform::get<LaunchLinks>().onLinkActivated(link); };
    }
};

TEST_F(DeepLinkTest, ARunningAppStartsOverOnlyForABonus)
{
    signIn();
    const Ref<DeepLinkManager> manager = DeepLinkManager::instance;
    EXPECT_FALSE(restartsOn(opening("kelvora://open?lobby=club")));
    EXPECT_TRUE(restartsOn(opening("kelvora://open?bonus_id=77")));
    wait("Lobby");
    EXPECT_EQ(requests("guest_connect.php").back().query["bonus_id"], "77");
    // The manager from before the restart is still the only one in the scene: starting over
    // neither replaces nor doubles it.
    EXPECT_EQ(Scene::findAllInChildren<DeepLinkManager>(Scene::root()), List<DeepLinkManager*>{manager});
}

TEST_F(DeepLinkTest, AnAppLinkThatBringsTheAppBackIsFetched)
{
    // Stands in for the Facebook service. It counts as initialised from the start, and a request
    // for a deferred link is never answered.
    struct Facebook : FacebookAppLinks {
        bool isInitialised() const override { return true; }
        void initialise(Action) override {}
        void activateApp() override {}
        // Hands the prepared link out once and leaves none behind, so a later fetch cannot bring
        // the same bonus again.
        void fetchAppLink(OnResult onResult) override { onResult(std::exchange(next, {})); }
        void fetchDeferredAppLink(OnResult) override {}
        std::optional<Result> next;
    };
    Platform::replace<FacebookAppLinks>(std::make_unique<Facebook>());
    signIn();
    const auto returnBy = [this](const QString& target) {
        static_cast<Facebook&>(Platform::get<FacebookAppLinks>()).next = {.targetUrl = target};
        return restartsOn([this] { away(5); });
    };
    EXPECT_FALSE(returnBy("https://a.example/?lobby=club"));
    EXPECT_TRUE(returnBy("https://a.example/?bonus_id=3"));
}

TEST_F(DeepLinkTest, APushedBonusWaitsForTheNextSignIn)
{
    signIn();
    // The event stores the bonus without a restart, and the number 12345 is kept as text.
    EXPECT_FALSE(restartsOn([] { Events::instance().Raise(SocialFreeBonusReceivedEvent{{"bonus_id", 12345}}); }));
    EXPECT_EQ(DeepLinkManager::Bonus_id(), "12345");
}

TEST_F(DeepLinkTest, AReferrerIsReportedWhenItChangesButNotThatOfTheLaunch)
{
    const auto reports = [this] { return requests("mobile_user_install_update.php").size(); };
    config.arguments = {"kelvora://open?referrer=abc"};
    signIn();
    EXPECT_EQ(requests("guest_connect.php").front().query["referrer"], "abc");
    EXPECT_EQ(reports(), 0u);

    // The launch brought the same "abc", but that one went along with guest_connect and was not
    // reported. Of these two equal calls only one makes a report.
    DeepLinkManager::setReferrer("abc");
    DeepLinkManager::setReferrer("abc");
    step(1);
    EXPECT_EQ(reports(), 1u);
}

TEST_F(DeepLinkTest, TheInstallReferrerIsReportedForgottenAndItsBonusKept)
{
    config.setValue("desktop.installReferrer", "utm_source=poster&utm_bonus=42");
    signIn();
    ASSERT_EQ(requests("mobile_user_install_update.php").size(), 1u);
    const auto report = requests("mobile_user_install_update.php").front();
    // The type may be posted in the form or in the query; the query's value is used when the form
    // has none.
    EXPECT_EQ(report.form.value("type", report.query["type"]), "install");
    // The 42 from utm_bonus goes out as the bonus id of the very first sign-in.
    EXPECT_EQ(requests("guest_connect.php").front().query["bonus_id"], "42");
    EXPECT_FALSE(OstrelNativePlugin::IsReffererAvailable());
}

} // namespace
