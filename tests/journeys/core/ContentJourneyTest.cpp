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
        sandbox().traffic().clearLogs();
        return files;
    }
};

TEST_F(ContentJourney, ASecondStartFetchesTheManifestAndNoBundleAgain)
{
    OtherProcess& firstRun = launchAnother(config.dataDir);
    signInAsGuest(*this, firstRun);
    firstRun.quit();
    EXPECT_THAT(fetched(),
                testing::IsSupersetOf<QString>({"Android", "btnicon_asset", "game_icon_asset", "ladder_asset"}));

    signInAsGuest(*this);
    EXPECT_THAT(fetched(), testing::ElementsAre("Android"));
    EXPECT_EQ(logged("down load failed"), 0);
}

} // namespace
