// The settings: the switches, the language, leaving, deleting the account, the pages they lead to, and linking.
#include "account/settings/SettingPopup.h"
#include "backend/SocialImpl.h"
#include "backend/records/SettingsVO.h"
#include "core/audio/MusicLayer.h"
#include "core/audio/SoundManager.h"
#include "core/events/AccountEvents.h"
#include "core/events/ConnectionEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/scene/SceneUtils.h"
#include "core/storage/Storage.h"
#include "engine/widgets/Controls.h"
#include "platform/desktop/DesktopUrlOpener.h"
#include "tests/journeys/settings/SettingsJourney.h"
#include "ui/dropdowns/DropdownWithTitle.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

namespace {

using Setting = UISettingsChangedEvent::eSettingName;

// Plays the settings popup against a sandbox backend: switches, language, logout, account
// deletion, outside pages and linking a guest to Google. Most journeys follow one pattern: enter
// the lobby, set a fault if the answer is to be late, missing or refused, tap, then compare the
// screen with the client's storage and the sandbox's requests. Much of the code is about logging
// out, where the player counts as signed in until the backend answers and may call the logout off
// before that. The fixture's logout helpers stop at different points, with the logout confirmed or
// called off, and the parameterized suites derive from the fixture to reuse them.
struct Settings : SettingsJourney {
    static SocialImpl& client() { return SocialEngine::backend(); }
    static Storage& storage() { return Storage::GetInstance(); }
    static SettingsVO settings() { return client().getSettingsVO(); }
    // Counts the posts that carry the field, whatever its value. Several settings go out under the
    // same action, so the plain number of posts would not tell a language change from a camera
    // change.
    int settingsPostsWith(const QString& field)
    {
        int count = 0;
        for (const sandbox::HttpRequest& request : requests("settings"))
            count += request.form.contains(field) ? 1 : 0;
        return count;
    }

    /// Opens the settings and confirms their logout.
    void logOut()
    {
        openSettings();
        tap("popup_settings/logout");
        wait(localized("setting_logout_msg"));
        tap("yes");
    }

    /// Logs out while the backend holds its answer, and chooses to stay signed in on the notice that says so.
    void stayWhileLoggingOut()
    {
        logOut();
        // The confirmation and this notice are the same kind of dialogue with the same button
        // name. Without waiting for the notice's title, the next tap could land on the
        // confirmation instead of calling the logout off.
        wait(localized("logout_title"));
        tap("popup_text_dialogue/yes");
    }
};

} // namespace

TEST_F(Settings, MusicOffStopsTheLobbyMusicTellsTheAnalyticsAndLastsThroughARestart)
{
    enterLobby();
    // The music has to be heard playing first, or the later check that it is silent would pass
    // without the switch having done anything.
    waitUntil("the lobby music", [] { return SoundManager::Instance->GetCurrentMusicLayer()->IsFadingInOrPlaying(); });
    // Listening starts before the tap, since the count below must include the event the tap
    // causes.
    const auto changes = heard<UISettingsChangedEvent>();
    openSettings();
    tap("popup_settings/music");
    step(2);

    ASSERT_EQ(changes->count(), 1);
    EXPECT_EQ((*changes)[0].m_SettingName, Setting::music);
    EXPECT_EQ((*changes)[0].m_Value, "False");
    EXPECT_FALSE(SoundManager::Instance->GetCurrentMusicLayer()->IsFadingInOrPlaying());
    EXPECT_EQ(Storage::MusicVolume(), 0);

    tap("popup_settings/close");
    restart();
    step(2);
    EXPECT_FALSE(SoundManager::Instance->MusicEnabled());
    EXPECT_FALSE(SoundManager::Instance->GetCurrentMusicLayer()->IsFadingInOrPlaying());
    openSettings();
    // The switch is built around a slider, whose value of 0 means off. It is read from a popup
    // made after the restart, so it shows the stored setting and not the earlier tap.
    EXPECT_EQ(find("popup_settings/music")->findChild<Slider*>()->value(), 0);
}

TEST_F(Settings, ACancelledLanguagePutsTheListBackAndAConfirmedOneRestartsInThatLanguage)
{
    enterLobby();
    openSettings();
    // This pointer belongs to the open popup. It is used only before the confirmed change, which
    // restarts the game and takes the popup with it.
    auto* list = Scene::require<SettingPopup>(find("popup_settings"))->m_LanguagesDropdown.get();
    // The language that the phone gave at the first start was saved then.
    const int saved = settingsPostsWith("lang");
    EXPECT_EQ(text("popup_settings/language"), "ENGLISH");

    tap("popup_settings/language");
    tap("=ESPAÑOL");
    wait(localized("switch_language_tittle"));
    tap("no");
    step(1);
    // The list's value and its visible text are checked apart, because cancelling has to put back
    // both. The unchanged number of posts shows that choosing alone saves nothing.
    EXPECT_EQ(list->value(), int(eLanguageCode::en_US));
    EXPECT_EQ(text("popup_settings/language"), "ENGLISH");
    EXPECT_EQ(settingsPostsWith("lang"), saved);

    tap("popup_settings/language");
    tap("=ESPAÑOL");
    wait(localized("switch_language_tittle"));
    const int before = posts("settings");
    tap("yes");
    wait("Login");
    // The restart does not prove that the language was sent, so the post is awaited before the
    // last request is read.
    awaitPosts("settings", before + 1);
    EXPECT_EQ(settingsPostsWith("lang"), saved + 1);
    EXPECT_EQ(requests("settings").back().form["lang"], "es_ES");
    // The restart ends at the login screen. Signing in again shows that the language came through
    // it, both in the localization and in the player's settings, and the lobby's text is then
    // looked up in Spanish.
    playerId = signInAsGuest(*this);
    EXPECT_EQ(Localization::instance().CurrentLanguage, eLocalizationLanguages::Spanish);
    EXPECT_EQ(settings().LanguageCode(), eLanguageCode::es_ES);
    wait("=Salas");
}

TEST_F(Settings, TheLanguageInUseIsLitAmongAllTheLanguagesAndPortugalsPortugueseLightsPortuguese)
{
    // Collects the names of all the lit toggles instead of looking for one, so the comparisons
    // also fail when a second language is lit.
    const auto lit = [this] {
        QStringList names;
        for (const char* name : {"lang_pt", "lang_en", "lang_es", "lang_fr", "lang_fil", "lang_it"}) {
            EXPECT_TRUE(find(QString("popup_settings/") + name)) << name;
            if (find(QString("popup_settings/") + name)->property("checked").toBool())
                names << name;
        }
        return names;
    };
    enterLobby();
    openSettings();
    EXPECT_EQ(lit(), QStringList{"lang_en"});
    // A tap on a toggle chooses nothing: the list is where a language is chosen.
    tryTap(find("popup_settings/lang_fr"));
    step(0.5);
    EXPECT_EQ(lit(), QStringList{"lang_en"});
    EXPECT_FALSE(find(localized("switch_language_tittle")));
    tap("popup_settings/close");
    waitGone("popup_settings");

    // The language is set directly, without the list or a restart. The popup is closed first
    // because the toggles are to be read from one made afterwards.
    Localization::instance().CurrentLanguage = eLocalizationLanguages::PortuguesePT;
    openSettings();
    EXPECT_EQ(lit(), QStringList{"lang_pt"});
}

TEST_F(Settings, CameraOffIsSavedComesBackAtTheNextLoginAndSkipsTheCameraCheck)
{
    useVideoCalls();
    enterLobby();
    ASSERT_TRUE(settings().CameraCall());
    openSettings();
    const int before = posts("settings");
    tap("popup_settings/camera");
    awaitPosts("settings", before + 1);
    EXPECT_EQ(requests("settings").back().form["camera_call"], "0");
    EXPECT_FALSE(settings().CameraCall());

    // Gives the phone a value that contradicts the backend's. If the login did not overwrite it,
    // the camera would be on again after the restart.
    SettingsVO().setLocalCameraCall(1);
    tap("popup_settings/close");
    restart();
    EXPECT_FALSE(settings().CameraCall()) << "the login reply's value holds over the phone's";
    tap("play");
    waitUntil("the Blackout room",
              [] { return SocialEngine::instance->getCurrentViewName().contains("Blackout", Qt::CaseInsensitive); });
    EXPECT_FALSE(PopupManager::GetInstance()->HasPopup("popup_video_check"));
}

TEST_F(Settings, LogoutBringsTheButtonsBackAndTheGuestButtonTheSameGuest)
{
    enterLobby();
    // Kept because signing in again must return this very player: a logout, unlike a deletion,
    // does not cost a guest their account.
    const QString guest = playerId;
    const auto changes = heard<UISettingsChangedEvent>();
    logOut();
    wait("login_buttons");
    ASSERT_EQ(changes->count(), 1);
    EXPECT_EQ((*changes)[0].m_SettingName, Setting::logout);
    EXPECT_EQ((*changes)[0].m_Value, "True");

    EXPECT_EQ(signInAsGuest(*this), guest);
}

TEST_F(Settings, OnlyFacebookHasAWayOutOfItsOwnAndItLogsOut)
{
    // The lower-case "facebook" is in the list on purpose: the provider's name is matched with its
    // case, and a near miss gets no strategy, just like an empty name.
    for (const char* provider : {"", "Google", "Apple", "Guest", "facebook"})
        EXPECT_EQ(SettingPopup::LogoutStrategyFactory::GetLogoutStrategy(provider), nullptr) << provider;

    enterLobby();
    const auto strategy = SettingPopup::LogoutStrategyFactory::GetLogoutStrategy("Facebook");
    ASSERT_NE(strategy, nullptr);
    // Called without the settings popup being open, so the strategy has to reach the backend by
    // itself, with a single post.
    strategy->Logout();
    wait("login_buttons");
    EXPECT_EQ(posts("logout"), 1);
}

TEST(SettingsAddress, EscapeURLLeavesNoSpaceOrPlusOrSeparatorAsItWas)
{
    // A space becomes %20 and not a plus, and a real plus becomes %2B, so the two cannot be
    // confused when the address is read. Letters beyond ASCII are escaped by their UTF-8 bytes:
    // "ñ" gives %C3%B1.
    EXPECT_EQ(SettingPopup::EscapeURL("Maria Clara+1 & co/?=#%"), "Maria%20Clara%2B1%20%26%20co%2F%3F%3D%23%25");
    EXPECT_EQ(SettingPopup::EscapeURL("a-b_c.d~e"), "a-b_c.d~e");
    EXPECT_EQ(SettingPopup::EscapeURL(QString::fromUtf8("Ñiño")), "%C3%91i%C3%B1o");
}

TEST_F(Settings, ALogoutHeldByTheBackendForgetsNothingAndLetsNothingBeTappedUntilItsAnswer)
{
    enterLobby();
    fault("action logout delay 6");
    logOut();
    wait(localized("logout_title"));
    // The stored login method is still the guest's while the answer is out. It turns to Default
    // only with the answer, so a logout that fails has nothing to restore.
    EXPECT_EQ(Storage::PrefferedLoginMethod(), eSocialEnvType::GuestImpl);

    // Neither a tap beside the notice nor back takes it away, and the lobby behind it takes no tap.
    press({12, 12});
    release({12, 12});
    back();
    step(0.5);
    EXPECT_TRUE(find(localized("logout_title")));
    // The tap must not get through at all; the popups are looked for a second later as well, in
    // case one opened late.
    EXPECT_FALSE(tryTap(find("friends")));
    EXPECT_FALSE(tryTap(find("settings")));
    step(1);
    EXPECT_FALSE(PopupManager::GetInstance()->HasPopup("popup_social_invite"));
    EXPECT_FALSE(PopupManager::GetInstance()->HasPopup("popup_settings"));

    wait("login_buttons", 15);
    EXPECT_EQ(Storage::PrefferedLoginMethod(), eSocialEnvType::Default);
    EXPECT_EQ(posts("logout"), 1);
}

// Unanswered, a logout is posted again for minutes before it gives up; the notice lets the player stay signed in, and
// what the backend still answers is not heard.
TEST_F(Settings, ALogoutThatIsNotAnsweredCanBeCalledOffAndLeavesThePlayerSignedIn)
{
    enterLobby();
    const auto lost = heard<ServerConnectionLostEvent>();
    fault("action logout stall 1 times");
    stayWhileLoggingOut();
    waitGone(localized("logout_title"));
    EXPECT_FALSE(client().IsLoggingOut());
    // Twice the timeout is long enough for an unanswered request to be posted again, had calling
    // it off not stopped that. The connection must not be reported as lost either.
    step(SettingsVO().APITimeout() * 2);
    EXPECT_EQ(posts("logout"), 1) << "not posted again once called off";
    EXPECT_TRUE(lost->empty());
    EXPECT_FALSE(find("effect_wait") || find("effect_loader"));
    EXPECT_TRUE(tryTap(find("friends")));
    wait("popup_social_invite");
    PopupManager::GetInstance()->CloseAll();
    step(0.5);

    // An answer that comes after the player chose to stay changes nothing.
    fault("action logout delay 3 1 times");
    stayWhileLoggingOut();
    // The answer is due after 3 seconds, so it has come by now, and the player must still be in
    // the lobby with the same id and login method. The second post is this logout's own, not a
    // repeat of the first.
    step(5);
    EXPECT_EQ(posts("logout"), 2);
    EXPECT_TRUE(find("Lobby"));
    EXPECT_EQ(Storage::PrefferedLoginMethod(), eSocialEnvType::GuestImpl);
    EXPECT_EQ(storage().UserID(), playerId);
    EXPECT_TRUE(client().GetUserVO());

    // And a logout that is answered still signs out.
    logOut();
    wait("login_buttons");
    EXPECT_EQ(Storage::PrefferedLoginMethod(), eSocialEnvType::Default);
}

// The notice that stands while a logout is out ends only with the logout, or by its own button: neither the back key
// nor a second tap where the confirming button was calls the logout off, however soon it comes.
class CallingOffALogout : public Settings, public testing::WithParamInterface<std::tuple<bool, double>> {};

TEST_P(CallingOffALogout, TakesTheNoticesOwnButton)
{
    const auto [isBack, seconds] = GetParam();
    enterLobby();
    fault("action logout delay 6 1 times");
    openSettings();
    tap("popup_settings/logout");
    wait(localized("setting_logout_msg"));
    // The button's place is taken before the tap, since the dialogue is gone afterwards. Pressing
    // the same spot again imitates a double tap whose second half meets the notice.
    const QPointF confirmed = middleOf(find("popup_text_dialogue/yes"));
    tap("popup_text_dialogue/yes");
    // At most 0.8 seconds, far inside the delay of 6, so the second input always comes while the
    // logout is out. Zero covers input that arrives before the notice had any time to settle.
    step(seconds);
    if (isBack) {
        back();
    } else {
        press(confirmed);
        release(confirmed);
    }
    step(0.5);
    EXPECT_TRUE(client().IsLoggingOut());
    EXPECT_TRUE(find(localized("logout_title")));
    // Back must not reach the lobby behind the notice either, where it would ask whether to leave
    // the game.
    EXPECT_FALSE(find(localized("exit_game_message")));
    wait("login_buttons", 15);
    EXPECT_EQ(Storage::PrefferedLoginMethod(), eSocialEnvType::Default);
}

// Two inputs and four moments make eight cases. The names hold only letters and digits, as test
// names must, so 0.2 seconds is written as tenths: "BackAfter2Tenths".
INSTANTIATE_TEST_SUITE_P(Journeys, CallingOffALogout,
                         testing::Combine(testing::Bool(), testing::Values(0.0, 0.2, 0.4, 0.8)), [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Back" : "SecondTap") + "After" +
                                    std::to_string(int(std::get<1>(info.param) * 10)) + "Tenths";
                         });

// Another feature that closes every popup while a logout is out (a late answer, a view that loads) does not take the
// notice away: the player still sees where they are, back offers no leaving, and the logout ends as it would have.
TEST_F(Settings, ALogoutNoticeClosedByAnotherFeatureStandsAgainUntilTheLogoutEnds)
{
    enterLobby();
    fault("action logout stall 1 times");
    logOut();
    wait(localized("logout_title"));
    // Closes the notice without its button. That must not count as choosing to stay: the notice
    // returns and the logout is still out.
    PopupManager::GetInstance()->CloseAll();
    step(0.5);
    EXPECT_TRUE(find(localized("logout_title")));
    back();
    step(0.5);
    EXPECT_FALSE(find(localized("exit_game_message")));
    EXPECT_TRUE(client().IsLoggingOut());
    tap("popup_text_dialogue/yes");
    waitGone(localized("logout_title"));
    EXPECT_FALSE(client().IsLoggingOut());
    wait("Lobby");
    EXPECT_EQ(storage().UserID(), playerId);

    // The second round lets the answer come, to show that a notice put up again does not hold back
    // the logout's normal end.
    fault("action logout delay 3 1 times");
    logOut();
    wait(localized("logout_title"));
    PopupManager::GetInstance()->CloseAll();
    wait("login_buttons", 15);
    EXPECT_EQ(Storage::PrefferedLoginMethod(), eSocialEnvType::Default);
}

// The backend may have ended the session before the player chose to stay: the phone cannot tell, so it signs in again
// with what it kept, as a start does, and plays on in a session of its own.
class StayingSignedIn : public Settings, public testing::WithParamInterface<eSocialEnvType> {};

TEST_P(StayingSignedIn, WhileTheBackendEndsTheSessionSignsInAgainAndPlaysOn)
{
    // Set before signing in, so that the hourly bonus is worth a known amount when it is collected
    // at the end.
    sandbox().fixtures().edit("bonuses")["hourly"]["coins"] = 1000;
    if (GetParam() == eSocialEnvType::FacebookImpl)
        signInWithFacebook("Fern Friendly", 1);
    else
        signInAndStay(1);
    PopupManager::GetInstance()->CloseAll();
    step(1);
    const qint64 coins = player().coins;
    fault("action logout delay 6 1 times");
    stayWhileLoggingOut();
    // Outlasts the delay of 6 seconds: by now the backend has handled the logout that the player
    // called off, and the client has had time to sign in again.
    step(8);
    fault("clear");
    ASSERT_EQ(posts("logout"), 1);

    wait("Lobby");
    wait("hourly_collect");
    EXPECT_FALSE(find("login_buttons"));
    EXPECT_EQ(storage().UserID(), playerId);
    EXPECT_EQ(Storage::PrefferedLoginMethod(), GetParam());
    PopupManager::GetInstance()->CloseAll();
    step(1);
    // Collecting needs the backend to accept the session, so it proves more than a lobby on
    // screen. The 1,000 coins are then checked in the sandbox, in the header and in the client's
    // storage.
    tap("hourly_collect");
    waitUntil("the collect", [&] { return player().coins == coins + 1000; });
    waitForText("coins", QLocale(QLocale::English).toString(coins + 1000));
    EXPECT_EQ(storage().Coins(), coins + 1000);
    EXPECT_FALSE(find("effect_wait") || find("effect_loader"));
}

// Run for a guest and for a Facebook player, because the new sign-in has to use the method the
// player came with.
INSTANTIATE_TEST_SUITE_P(Journeys, StayingSignedIn,
                         testing::Values(eSocialEnvType::GuestImpl, eSocialEnvType::FacebookImpl),
                         [](const auto& info) { return nameOf(info.param).toStdString(); });

TEST_F(Settings, AFailedLogoutSaysSoAndLeavesThePlayerSignedInWithTheirPreferences)
{
    enterLobby();
    openSettings();
    // Turned off before the failing logout, so there is a preference to lose. The volume must
    // still be 0 afterwards.
    tap("popup_settings/music");
    step(1);
    fault("action logout error 1 times");
    tap("popup_settings/logout");
    wait(localized("setting_logout_msg"));
    tap("yes");
    wait(localized("logout_failed_title"));
    EXPECT_FALSE(find(localized("logout_title")));
    EXPECT_EQ(Storage::PrefferedLoginMethod(), eSocialEnvType::GuestImpl);
    EXPECT_EQ(Storage::MusicVolume(), 0);
    EXPECT_EQ(storage().UserID(), playerId);

    tap("popup_text_dialogue/yes");
    waitGone("popup_text_dialogue");
    // The fault covered one request, so this second try is answered normally and must sign out, in
    // spite of the failure before it.
    logOut();
    wait("login_buttons");
    EXPECT_EQ(Storage::PrefferedLoginMethod(), eSocialEnvType::Default);
}

TEST_F(Settings, DeletingTheAccountForgetsItAndTheGuestButtonMakesANewPlayer)
{
    enterLobby();
    const QString deleted = playerId;
    // Kept from before the deletion, which empties the stored one; it is needed to ask the sandbox
    // whether the old login still finds a player.
    const QString token = Storage::GuestAccessToken();
    openSettings();
    tap("popup_settings/delete_user");
    wait(localized("delete_user_message"));
    // The answer that deletes is the red one; keeping the account is the way forward.
    EXPECT_EQ(find("popup_text_dialogue/no")->property("tone").toString(), "danger");
    EXPECT_EQ(find("popup_text_dialogue/yes")->property("tone").toString(), "go");
    // "no" is the answer that deletes here: the question offers keeping the account as "yes".
    tap("no");
    wait("login_buttons");
    EXPECT_EQ(Storage::GuestAccessToken(), "");
    EXPECT_FALSE(sandbox().players().exists(deleted));
    EXPECT_FALSE(sandbox().players().findByLogin("guest", token)) << "the old token signs in no one";

    const QString next = signInAsGuest(*this);
    EXPECT_NE(next, deleted);
}

TEST_F(Settings, ADeletionAnsweredAfterTheSettingsClosedStillLeavesTheLobby)
{
    enterLobby();
    const QString deleted = playerId;
    openSettings();
    // The delay of 10 leaves time to close the settings first. The return to the login buttons
    // must not depend on the popup that asked for the deletion.
    fault("action delete_user delay 10");
    tap("popup_settings/delete_user");
    wait(localized("delete_user_message"));
    tap("no");
    step(1);
    back();
    waitGone("popup_settings");

    // No lobby may stay on screen without its player.
    wait("login_buttons", 15);
    EXPECT_FALSE(find("Lobby"));
    EXPECT_FALSE(sandbox().players().exists(deleted));
    EXPECT_EQ(Storage::GuestAccessToken(), "");
}

TEST_F(Settings, ARefusedDeletionSaysSoInFrontAndKeepsEverything)
{
    enterLobby();
    const QString token = Storage::GuestAccessToken();
    openSettings();
    fault("action delete_user refuse 1 times");
    tap("popup_settings/delete_user");
    wait(localized("delete_user_message"));
    tap("no");
    wait(localized("delete_user_error_title"));
    EXPECT_EQ(EffectManager::instance->WaitEffectCount, 0);
    // This tap also shows that the error lies in front of the settings, where it can be reached.
    // After it the settings are still open, and both the player and the token are as they were.
    tap("yes");
    step(1);
    EXPECT_TRUE(find("popup_settings/music"));
    EXPECT_TRUE(sandbox().players().exists(playerId));
    EXPECT_EQ(Storage::GuestAccessToken(), token);
}

TEST_F(Settings, ThePrivacyPageOpensOnTheBackendsHostAndRateUsOpensInPlaceOfTheSettings)
{
    enterLobby();
    openSettings();
    tap("popup_settings/privacy");
    // Stops the test when nothing was opened, since taking the last element of an empty list is
    // undefined.
    ASSERT_FALSE(DesktopUrlOpener::instance().opened().empty());
    EXPECT_EQ(DesktopUrlOpener::instance().opened().back(), sandbox().httpUrl() + "privacy-policy.htm");

    tap("popup_settings/rate_us");
    wait("popup_rate_up_settings");
    waitGone("popup_settings");
}

TEST_F(Settings, AGuestLinksWithGoogleFromTheSettingsAndComesBackAsTheSamePlayer)
{
    config.setValue("desktop.playGamesAnswer", "continue");
    enterLobby();
    openSettings();
    EXPECT_TRUE(find("popup_settings/link_google"));
    tap("popup_settings/link_google");
    waitUntil("the loader", [] { return EffectManager::instance->IsEffectActive("effect_loader"); });
    // The client must change from the guest's to Google's environment before the lobby is awaited,
    // because the lobby was already there when the link was tapped. The unchanged id shows that
    // the guest was linked and not replaced.
    waitUntil("the Google sign-in", [&] { return client().envType() == eSocialEnvType::GoogleImpl; });
    wait("Lobby");
    EXPECT_EQ(requests("link_account.php").back().form["network"], "google");
    EXPECT_EQ(storage().UserID(), playerId);
}
