/*
 * Runs the app against the sandbox server through absences, a logout, texts that come with a
 * download, and the upload of its log. Device id, locale and rewritten replies are put in place
 * before the app starts, and time is moved by steps and absences. The requests the sandbox
 * recorded then show what reached the server, beside what the screen shows.
 */
#include "backend/SocialImpl.h"
#include "core/diagnostics/QAManager.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "sandbox/Sandbox.h"
#include "sandbox/frame/Fixtures.h"
#include "sandbox/frame/Traffic.h"
#include "tests/support/Fixtures.h"
#include "tools/harness/SignIn.h"

namespace {

class AppCoreJourney : public JourneyTest {
protected:
    std::vector<sandbox::HttpRequest> requests(const QString& name) { return sandbox().traffic().requests(name); }
    // One entry for each upload request in the order received, refused ones included, which the
    // resend test counts on.
    QStringList uploadedLogs()
    {
        QStringList logs;
        for (const sandbox::HttpRequest& upload : requests("track_mobile_log.php"))
            logs.append(upload.form["track_log"]);
        return logs;
    }
    // The id on the device and the id on the account's list must match, and both are set before
    // launch().
    void listThisDevice()
    {
        config.setValue("device.id", "watched-phone");
        sandbox().fixtures().patch("account", R"({"status": {"track_device_id": ["watched-phone"]}})");
    }
};

TEST_F(AppCoreJourney, AwayFor299SecondsTheGameGoesOnWithTheServerClockAdvanced)
{
    signInAsGuest(*this);
    step(3);
    const Ref<QQuickItem> lobby = wait("Lobby");
    const double before = Storage::GetInstance().ServerTime;

    // One second short of the 300 that start the game over in the next test.
    away(299);
    EXPECT_NEAR(Storage::GetInstance().ServerTime - before, 299, 0.1);
    step(2);
    EXPECT_TRUE(lobby);
    EXPECT_EQ(requests("guest_connect.php").size(), 1u);
}

TEST_F(AppCoreJourney, AwayFor300SecondsTheGameStartsOverAndSignsInByItself)
{
    const QString player = signInAsGuest(*this);
    step(3);
    // Held from before the absence, so it tells the old lobby, which must be gone, from the new
    // one of the same name.
    const Ref<QQuickItem> lobby = wait("Lobby");
    const Ref<QAManager> diagnostics = QAManager::instance;

    away(300);
    wait("Login");
    EXPECT_FALSE(lobby);
    wait("Lobby");
    EXPECT_EQ(Storage::GetInstance().UserID(), player);
    EXPECT_EQ(requests("guest_connect.php").size(), 2u);
    // The first operand rules out two nulls, which would compare equal as well.
    EXPECT_TRUE(diagnostics && diagnostics == QAManager::instance);

    QStringList languagesSent;
    for (const sandbox::HttpRequest& request : requests("settings"))
        languagesSent.append(request.form.value("lang", request.query["lang"]));
    EXPECT_EQ(languagesSent.count("en_US"), 2);
}

TEST_F(AppCoreJourney, LoggingOutWipesThePreferencesAndReturnsToTheSignInButtons)
{
    signInAsGuest(*this);
    // Differs from the 1 expected after the logout, so a volume that was left alone would show.
    Storage::setMusicVolume(0);
    SocialEngine::backend().Logout();
    wait("login_guest");
    EXPECT_EQ(Storage::MusicVolume(), 1);
    EXPECT_EQ(Storage::GetInstance().UserID(), "");
}

TEST_F(AppCoreJourney, ATextThatOnlyTheDownloadedPackageHoldsShowsInTheLobby)
{
    config.setValue("device.locale", "es_ES");
    launch();
    wait("login_guest");
    EXPECT_FALSE(Localization::instance().HasKey("lobby_news"));

    signInAsGuest(*this);
    wait("=¡Nuevos rivales cada hora!");
}

TEST_F(AppCoreJourney, AListedDeviceUploadsItsLogAfterFiveSecondsWithoutACredential)
{
    listThisDevice();
    launch();
    wait("login_guest");
    const double listedAt = clock.uptime();
    signInAsGuest(*this);
    waitUntil("the first upload", [&] { return !uploadedLogs().isEmpty(); });
    EXPECT_NEAR(clock.uptime() - listedAt, 5, 0.5);

    // Longer than the five seconds between uploads, so the joined text can span several; a line
    // sent twice would count 2.
    step(6);
    const QString uploaded = uploadedLogs().join("");
    EXPECT_EQ(uploaded.count("Loading view: Views/Lobby"), 1);
    EXPECT_TRUE(uploaded.contains("guest_connect.php"));
    for (const QString& credential : {Storage::GuestAccessToken(), requests("settings").at(0).query["sid"]}) {
        // An empty string is contained in any text, so the search below means something only for a
        // credential that exists.
        ASSERT_FALSE(credential.isEmpty());
        EXPECT_FALSE(uploaded.contains(credential));
    }
}

TEST_F(AppCoreJourney, ARefusedUploadIsSentAgainAndALineLoggedInFlightIsNotLost)
{
    listThisDevice();
    fault("script track_mobile_log.php refuse 1 times");
    launch();
    waitUntil("the refused upload", [&] { return uploadedLogs().size() == 1; });
    // The delay keeps the second upload unanswered after the sandbox has recorded it, which gives
    // the next line its moment in flight.
    fault("script track_mobile_log.php delay 1");
    waitUntil("the slow upload", [&] { return uploadedLogs().size() == 2; });
    Log::message("written in flight");
    waitUntil("the next upload", [&] { return uploadedLogs().size() == 3; });

    const QStringList logs = uploadedLogs();
    // The refused text is sent again from its start, with newer lines behind it; after an accepted
    // upload the next one begins at the marker.
    EXPECT_TRUE(logs[1].startsWith(logs[0]));
    EXPECT_TRUE(logs[2].startsWith("---log sent---"));
    EXPECT_TRUE(logs[2].contains("written in flight"));
}

TEST_F(AppCoreJourney, ATestPlayerGetsTheConsoleAndAnUnlistedDeviceUploadsNothing)
{
    sandbox().traffic().rewriteReplies("guest_connect.php",
                                       [](sandbox::Json& reply) { reply["is_fb_test_user"] = true; });
    signInAsGuest(*this);
    step(6);
    EXPECT_TRUE(uploadedLogs().isEmpty());

    tap("qa_QA");
    tap("qa_Staging");
    wait("login_guest");
}

} // namespace
