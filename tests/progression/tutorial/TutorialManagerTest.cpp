/*
 * Drives the one shared tutorial manager through sign-in data, level changes and scene events, and
 * observes which steps count as finished, which one is current and what is sent to the server. A
 * test usually hands its steps to startAtLevel, then raises events and steps the clock so that
 * replies can arrive. Since the manager is a singleton, calling Init again stands for a new
 * sign-in.
 */
#include "progression/tutorial/TutorialManager.h"
#include "core/events/LobbyEvents.h"
#include "core/events/PlayerEvents.h"
#include "tests/support/Models.h"

namespace {

using enum TutorialManager::TutorialType;

class TutorialManagerTest : public ModelTest {
protected:
    // Flags travel as the strings "1" and "0". The scene is a Value rather than a string so that a
    // test can also pass a wrong type, such as the number 2.
    static Dict entry(int id, const QString& name, int level, const Value& scene, bool isSaved = false)
    {
        return {{"step_id", id},           {"step_desc", name}, {"trigger_level", level},
                {"trigger_scenes", scene}, {"step_type", ""},   {"is_save_server", isSaved ? "1" : "0"}};
    }
    // Signs in once per test, so a second call replaces the tutorial without another login. The
    // level is stored before Init, so that the steps are judged at the level the test names.
    void startAtLevel(int level, const Array& steps, const Array& finished = {})
    {
        if (playerId.isEmpty())
            signIn();
        storage.setLevel(level);
        tutorial.Init({{"is_novice", false}, {"user_experience", Dict{{"setting", steps}, {"step_ids", finished}}}});
    }
    void levelUpTo(int level)
    {
        // Storage gets the level before the event goes out, so a listener that reads either one
        // finds the same number.
        storage.setLevel(level);
        Events::instance().Raise(ServerLevelUpUpdateEvent{{"level", level}});
    }
    static void enterGame() { Events::instance().Raise(UIEnterGame{{"game_id", 50}}); }

    TutorialManager& tutorial = TutorialManager::GetInstance();
};

TEST_F(TutorialManagerTest, WithoutATutorialNothingIsLocked)
{
    // A null is_novice leaves the player without a tutorial: every feature asked about counts as
    // finished and has no step. Once Init has run, even with an empty list, local tutorials start
    // unfinished.
    patchLogin({{"is_novice", nullptr}});
    signIn();
    EXPECT_TRUE(tutorial.IsFinish(club_system));
    EXPECT_FALSE(tutorial.GetTutorialStep(club_system));
    EXPECT_TRUE(tutorial.IsLocalTutorialFinished(TutorialManager::ClubTutorial::club_join));

    startAtLevel(1, {});
    EXPECT_FALSE(tutorial.IsLocalTutorialFinished(TutorialManager::ClubTutorial::club_join));
    tutorial.FinishedLocalTutorial(TutorialManager::ClubTutorial::club_join);
    EXPECT_TRUE(Storage::GetVar("club_join", false));
}

TEST_F(TutorialManagerTest, StepsStartFinishedByTheirKindsRuleOrTheServersList)
{
    startAtLevel(10,
                 {entry(9, "club_system", 1, "lobby"), entry(2, "club_system", 11, "lobby"),
                  entry(3, "friend_system", 10, 2), entry(4, "loyalty_system", 1, "game", true),
                  entry(5, "po_enter_lobby", 20, "all"), entry(6, "new_user_gift", 10, "lobby"),
                  entry(7, "piggy_bank", 20, "lobby"), entry(8, "Tournament_System", 20, "lobby"),
                  entry(1, "mission_system", 20, "nowhere")},
                 {"5", 99, "x"});
    // Nine entries go in and six remain. A type can count as finished without having a step, so
    // the loops below ask by type and not by entry.
    EXPECT_EQ(tutorial.Tutorials.count(), 6);
    for (const auto type : {friend_system, po_enter_lobby, piggy_bank, tournament_system, mission_system})
        EXPECT_TRUE(tutorial.IsFinish(type)) << static_cast<int>(type);
    for (const auto type : {club_system, loyalty_system, new_user_gift})
        EXPECT_FALSE(tutorial.IsFinish(type)) << static_cast<int>(type);

    EXPECT_FALSE(tutorial.HaveUnlockSystem());
    // Step 2 is the one entry with the trigger level 11. Raising the stored level is enough to
    // change the answer, as no event is raised here.
    storage.setLevel(11);
    EXPECT_TRUE(tutorial.HaveUnlockSystem());
}

TEST_F(TutorialManagerTest, ALevelUpFinishesAFeatureOfTheGameSceneButNotTheMissions)
{
    startAtLevel(10, {entry(1, "club_system", 12, "game"), entry(2, "mission_system", 12, "game"),
                      entry(3, "friend_system", 12, "lobby")});
    levelUpTo(11);
    EXPECT_FALSE(tutorial.IsFinish(club_system));
    // The jump from 11 to 13 passes over the trigger level 12, which must count as reached all the
    // same.
    levelUpTo(13);
    EXPECT_TRUE(tutorial.IsFinish(club_system));
    EXPECT_FALSE(tutorial.IsFinish(mission_system) || tutorial.IsFinish(friend_system));
    step(1);
    // The entries were built with isSaved false, so finishing one must not send a request. The
    // second before gives a wrong one time to show up.
    EXPECT_THAT(requests("save_user_experience"), testing::IsEmpty());
}

TEST_F(TutorialManagerTest, ASavedStepIsFinishedByTheReplyOnlyWhileItIsTheCurrentOne)
{
    // Both steps fit the same level and scene. Step 5 becomes the current one, so finishing step 6
    // first has no effect, even after a reply has had time to arrive.
    startAtLevel(3, {entry(5, "friend_system", 3, "game", true), entry(6, "club_system", 3, "game", true)});
    enterGame();
    tutorial.FinishOneStep(*tutorial.GetTutorialStep(club_system));
    step(1);
    EXPECT_FALSE(tutorial.IsFinish(club_system) || tutorial.IsFinish(friend_system));

    tutorial.FinishOneStep(*tutorial.GetTutorialStep(friend_system));
    // A step saved on the server stays open until the reply, so it is unfinished right after the
    // call and finished a second later.
    EXPECT_FALSE(tutorial.IsFinish(friend_system));
    step(1);
    EXPECT_TRUE(tutorial.IsFinish(friend_system));
    EXPECT_EQ(tutorial.CurrentStep->ID, 6);
}

TEST_F(TutorialManagerTest, AStepOfEverySceneWaitsForThoseOfTheSceneItself)
{
    startAtLevel(1, {entry(1, "new_user_gift", 1, "all"), entry(2, "level_up", 1, "game")});
    enterGame();
    // is_new tells which step is running. It stays true while the game scene's own step is
    // current, although new_user_gift has the lower id, and changes once that step is finished.
    EXPECT_EQ(storage.UserData()["is_new"], true);
    tutorial.FinishOneStep(*tutorial.CurrentStep);
    EXPECT_EQ(storage.UserData()["is_new"], false);
    EXPECT_EQ(storage.UserData()["was_newthisinit"], true);
}

TEST_F(TutorialManagerTest, AStepOfAnEarlierSignInNoLongerListens)
{
    startAtLevel(1, {entry(5, "friend_system", 2, "game", true)});
    // The old step is held across the second Init, so the check also covers a step that somebody
    // still refers to. Had it kept listening, level 2 would have made it send a save.
    const auto kept = tutorial.GetTutorialStep(friend_system);
    startAtLevel(1, {});
    levelUpTo(2);
    step(1);
    EXPECT_THAT(requests("save_user_experience"), testing::IsEmpty());
}

} // namespace
