/*
 * Checks what the app fetches from the content host on a second start, and how it recovers when a
 * room's bundle cannot be had. The first is read from the sandbox's traffic log, the second from
 * the app's log and screen.
 */
#include "sandbox/Sandbox.h"
#include "sandbox/frame/Traffic.h"
#include "tests/support/Fixtures.h"
#include "tools/harness/OtherProcess.h"
#include "tools/harness/SignIn.h"

namespace {

class ContentJourney : public JourneyTest {
protected:
    /// What the content host was asked for since the last call.
    QStringList fetched()
    {
        QStringList files;
        for (const sandbox::HttpRequest& request : sandbox().traffic().requests()) {
            if (request.script.startsWith("content/"))
                files.append(request.script.section('/', 1));
        }
        // Empties the whole log, not only the content requests.
        sandbox().traffic().clearLogs();
        return files;
    }
};

TEST_F(ContentJourney, ASecondStartFetchesTheManifestAndNoBundleAgain)
{
    // Shares this test's data directory, so the bundles it stores are there for the start below.
    OtherProcess& firstRun = launchAnother(config.dataDir);
    signInAsGuest(*this, firstRun);
    firstRun.quit();
    EXPECT_THAT(fetched(), testing::IsSupersetOf<QString>(
                               {"Android", "btnicon_asset", "game_icon_asset", "avatar_asset", "ladder_asset"}));

    signInAsGuest(*this);
    EXPECT_THAT(fetched(), testing::ElementsAre("Android"));
    EXPECT_EQ(logged("down load failed"), 0);
}

TEST_F(ContentJourney, ARoomWhoseBundleIsMissingOpensAfterTheRestartOnceTheHostIsMended)
{
    const auto openView = [&] {
        signInAsGuest(*this);
        tap("play");
    };

    fault("file blackout50 error 404");
    openView();
    wait("=Reconnect");
    EXPECT_EQ(logged("donwnlaod file: blackout50, error: HTTP 404"), 1);
    // Must come before the restart and the second openView(), which would otherwise meet the same
    // 404.
    fault("clear");
    tap("=Reconnect");
    wait("Login");

    openView();
    wait("waiting");
}

} // namespace
