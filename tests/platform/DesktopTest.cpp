/*
 * Requests permissions on the desktop, answers the sheet that stands in for the system's dialog,
 * and checks which answers are remembered.
 */
#include "engine/storage/Preferences.h"
#include "platform/Permissions.h"
#include "tests/support/Fixtures.h"

namespace {

using Answer = Permissions::Answer;

class DesktopPermissionsTest : public StageTest {
protected:
    /// Taps `button` on the sheet; without one, no sheet may show.
    Answer ask(const QString& permission, const QString& button = {})
    {
        std::optional<Answer> answer;
        permissions.request(permission, Owner::process(), [&](Answer given) { answer = given; });
        // The answer must arrive later and not from within the request, even when no sheet is
        // shown.
        EXPECT_FALSE(answer);
        if (!button.isEmpty())
            tap("system_sheet/" + button);
        waitUntil("the answer", [&] { return answer.has_value(); });
        EXPECT_FALSE(find("system_sheet"));
        return *answer;
    }

    Permissions& permissions = Platform::get<Permissions>();
};

TEST_F(DesktopPermissionsTest, AsksAgainOnlyAfterAPlainRefusal)
{
    EXPECT_EQ(ask(Permissions::k_Camera, "deny"), Answer::Denied);
    EXPECT_FALSE(permissions.isGranted(Permissions::k_Camera));
    EXPECT_EQ(ask(Permissions::k_Camera, "allow"), Answer::Granted);
    EXPECT_EQ(ask("microphone", "never"), Answer::DeniedAndDontAskAgain);

    // The answers must survive this: the camera stays granted, and the microphone is refused again
    // without a sheet.
    Preferences::clear();
    EXPECT_TRUE(permissions.isGranted(Permissions::k_Camera));
    EXPECT_EQ(ask("microphone"), Answer::DeniedAndDontAskAgain);
}

} // namespace
