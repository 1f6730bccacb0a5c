/*
 * Taps through the camera permission dialogues and compares the answers the caller receives. Each
 * Conversation is one run, with the buttons in the order they are pressed and the answers
 * expected.
 */
#include "rooms/video/VideoManager.h"
#include "tests/support/Fixtures.h"

namespace {

struct Conversation {
    const char* name;
    QStringList taps;
    // Empty when the caller must not be called back at all, as after "deny" and "no".
    std::vector<bool> answers;
};

class CameraPermissionTest : public StageTest, public testing::WithParamInterface<Conversation> {};

TEST_P(CameraPermissionTest, TheLastCallerIsAnsweredAfterAtMostTwoRequests)
{
    show("Item { anchors.fill: parent; GameSound {} Item { VideoManager {} } PopupLayers {} }");
    std::vector<bool> answers;
    // CheckCameraPermission has to replace this callback. If it is called after all, the test
    // fails by itself.
    VideoManager::Instance()->m_OnHasPermission = [](bool) { ADD_FAILURE() << "An earlier caller was answered"; };
    VideoManager::Instance()->CheckCameraPermission([&](bool granted) { answers.push_back(granted); });
    for (const QString& button : GetParam().taps)
        tap(button);
    // Leaves time for a second answer or a further dialogue, either of which the checks below
    // would catch.
    step(1);

    EXPECT_EQ(answers, GetParam().answers);
    EXPECT_FALSE(find("system_sheet"));
    EXPECT_FALSE(find("yes"));
}

INSTANTIATE_TEST_SUITE_P(Video, CameraPermissionTest,
                         testing::Values(Conversation{"Allowed", {"allow"}, {true}},
                                         Conversation{"RefusedForGood", {"never"}, {false}},
                                         Conversation{"AllowedOnSecondThought", {"deny", "yes", "allow"}, {true}},
                                         Conversation{"RefusedTwice", {"deny", "yes", "deny"}, {false}},
                                         Conversation{"NotAskedAgain", {"deny", "no"}, {}}),
                         [](const auto& info) { return info.param.name; });

} // namespace
