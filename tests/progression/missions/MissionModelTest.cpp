/*
 * Checks the missions in two ways. The record tests give a model of their own hand-made data,
 * while the others sign in to the sandbox server and use the backend's model. There, a test
 * changes the player on the server, makes a request and counts how often the model's callbacks
 * ran. The server decides what is finished and paid, so balances on the device are compared with
 * the server's.
 */
#include "progression/missions/MissionModel.h"
#include "economy/rewards/RewardItem.h"
#include "sandbox/economy/Loyalty.h"
#include "tests/support/Models.h"

namespace {

using enum MissionVO::MissionState;
using TournamentState = MissionModel::TournamentState;
using MissionRecordTest = RecordTest;

// A mission that is open and has no progress, unless the changes say otherwise. They are applied
// last and therefore win over the defaults.
Dict task(qint64 id, const Dict& changes)
{
    return changed(
        changed(table(R"({"game_id": 0, "current": 0, "target": 5, "difficulity": 1, "is_active": 1, "type": "1",
                                     "collected_at": null, "description_en": "Play", "description_es": "Juega"})"),
                {{"id", id}}),
        changes);
}

class MissionModelTest : public ModelTest {
protected:
    static MissionModel& missions() { return *backend().MissionModel; }
    // Needs a bingo mission that is open or finished, so sign in first. It is looked up anew on
    // each call, since a collected mission gives way to the next.
    static MissionVO& current() { return *missions().GetCurrentMission(EMissionType::BingoGame); }

    void changeOnServer(const char* record, const sandbox::Json& changes)
    {
        // The model on the device does not learn of this until a reply brings it.
        changePlayer([&](sandbox::Player& player) { player.state(record).update(changes); });
    }
    /// Makes a request, and gives how often `callbacks` ran until a second later.
    template <class... Arguments> int answersTo(const Action& request, Callbacks<Arguments...>& callbacks)
    {
        // The callback writes to a local variable, so it is registered under a listener that lives
        // no longer than this call.
        const QObject listener;
        int calls = 0;
        callbacks.add(&listener, [&](Arguments...) { ++calls; });
        request();
        step(1);
        return calls;
    }
    /// Lets time pass without frames, as the sandbox and the device see it.
    void skipTo(qint64 unixSeconds) { clock.advance(static_cast<double>(unixSeconds * 1000 - clock.utcMs()) / 1000); }
};

TEST_F(MissionRecordTest, MissionsAreSortedIntoTheirSeriesAndTheLastOpenOneIsCurrent)
{
    MissionModel missions;
    // Mission 5 has a type outside the two series and "f" is no mission at all; both are dropped
    // without spoiling the rest.
    missions.ParseMissions(Dict{{"a", task(1, {{"is_active", 0}, {"collected_at", "today"}})},
                                {"b", task(2, {})},
                                {"c", task(3, {{"current", 5}})},
                                {"d", task(4, {{"is_active", "0"}, {"type", "2"}})},
                                {"e", task(5, {{"type", "3"}})},
                                {"f", "broken"}});
    // Missions 2 and 3 could both be current, and the later one wins; being finished does not rule
    // it out. The slot series holds nothing but the locked mission 4, so it has no current one.
    EXPECT_EQ(missions.GetCurrentMission(EMissionType::BingoGame)->ID, 3);
    EXPECT_FALSE(missions.GetCurrentMission(EMissionType::SlotGame));
    EXPECT_FALSE(missions.GetMissionVO(5));
    // Missions 2, 3 and 4 remain. A locked or finished mission still counts until it is collected.
    EXPECT_EQ(missions.TournamentRemainMissions(), 3);
    for (const auto& [id, state] : {std::pair(1, COLLOECT), {2, OPEN}, {3, FINISH}, {4, LOCK}})
        EXPECT_EQ(missions.GetMissionVO(id)->State, state);

    // Language 2 has its own text, while 3 has none and falls back to English.
    for (const auto& [language, text] : {std::pair(2, "Juega"), {3, "Play"}}) {
        Storage::setLanguage(language);
        EXPECT_EQ(missions.GetMissionVO(2)->Description(), text);
    }
}

TEST_F(MissionRecordTest, TheRaceSpeaksThePlayersLanguageAndEnglishWhereItHasNone)
{
    const Dict settings{
        {"id", "1"},       {"start_time", ""}, {"end_time", ""}, {"message_en", "Race"}, {"message_pt", "Corrida"},
        {"message_es", ""}};
    // pt_BR, en_US, es_ES (whose text is empty), fr_FR, en_PH, it_IT, pt_PT
    const char* const shown[] = {"Corrida", "Race", "Race", "Race", "Race", "Race", "Corrida"};
    for (int language = 0; language < int(std::size(shown)); ++language) {
        SCOPED_TRACE(language);
        Storage::setLanguage(language);
        EXPECT_EQ(MissionZiderRacingVO(settings).Message, shown[language]);
        MissionZiderRacingVO race(settings);
        // This update brings English alone. Where "Race" was shown it becomes "Go", but a player
        // who reads "Corrida" keeps it, because a translation is not displaced by a new English
        // text.
        race.updateMessages(Dict{{"message_en", "Go"}});
        EXPECT_EQ(race.Message, QString(shown[language]) == "Race" ? "Go" : shown[language]);
    }
}

TEST_F(MissionRecordTest, IdsAndRewardsMayExceed32Bits)
{
    // Above 4,294,967,296, the number of values that 32 bits can hold, so an id or reward cut to
    // that width would come out different.
    const qint64 large = 5'000'000'000;
    MissionModel missions;
    missions.ParseMissions(Dict{{"a", task(large, {})}});
    // The null task says that no mission follows, so after this collect the series has no current
    // one.
    missions.OnAPICallCollectMission(
        {{"task_id", large}, {"reward", large + 1}, {"add_score", 1}, {"current_score", 1}, {"task", nullptr}});
    EXPECT_EQ(missions.GetMissionVO(large)->State, COLLOECT);
    EXPECT_FALSE(missions.GetCurrentMission(EMissionType::BingoGame));
    EXPECT_EQ(missions.Reward, large + 1);
    // The reward differs by one from the last, so a value left over from the first collect cannot
    // pass the check.
    missions.OnAPICallCollectWeekMission({{"score_reward", large + 2}});
    EXPECT_EQ(missions.Reward, large + 2);
}

TEST_F(MissionModelTest, TheScreensAreLockedByLevelByRenewalAndWithoutMissions)
{
    signIn();
    EXPECT_EQ(missions().GetLockInfo(), "Missions open at level 5");
    storage.setLevel(5);
    EXPECT_EQ(missions().GetLockInfo(), "");
    // The last seconds before the reset already count as the renewal, so the screens close before
    // the missions run out.
    skipTo(missions().ResetTime - 4);
    EXPECT_EQ(missions().GetLockInfo(), "New missions are on their way!");
    missions().ParseMissions(std::nullopt);
    EXPECT_EQ(missions().GetLockInfo(), "Coming soon ...");
}

TEST_F(MissionModelTest, ProgressJustBeforeTheResetFetchesTheMissionsInstead)
{
    signIn();
    const auto progress = [] { missions().UpdateMission({{"mission_id", current().ID}, {"mission_value", 7}}); };
    EXPECT_EQ(answersTo(progress, missions().OnUpdateMission), 1);
    EXPECT_EQ(current().State, FINISH);
    // Ordinary progress is applied on the device without asking the server.
    EXPECT_THAT(requests("mission"), testing::IsEmpty());

    // So close to the reset, the progress must not be applied to a mission about to go. The model
    // fetches the missions, and the current one is open instead of finished.
    skipTo(missions().ResetTime - 4);
    EXPECT_EQ(answersTo(progress, missions().OnUpdateMission), 1);
    EXPECT_EQ(requests("mission").size(), 1u);
    EXPECT_EQ(current().State, OPEN);
}

TEST_F(MissionModelTest, AFinishedMissionPaysOnceAndOpensTheNext)
{
    signIn();
    const double before = storage.Coins();
    const auto collect = [] { backend().CallCollectMission(101); };
    // Mission 101 is not finished yet, so the server refuses the collect.
    EXPECT_EQ(answersTo(collect, missions().OnRequestFailed), 1);
    EXPECT_EQ(answersTo(collect, missions().OnCollectMission), 0);

    // One step of progress finishes the mission on the server. The device has not heard of it, yet
    // the collect succeeds, since the server judges by its own record.
    changeOnServer("missions_today", {{"progress", 1}});
    EXPECT_EQ(answersTo(collect, missions().OnCollectMission), 1);
    EXPECT_EQ(answersTo(collect, missions().OnCollectMission), 0);
    // The 500 coins are added once although collecting was tried twice more.
    EXPECT_EQ(storage.Coins(), before + 500);
    EXPECT_EQ(storage.Coins(), player().coins);
    EXPECT_EQ(std::tuple(current().ID, current().State, missions().CurrentScore), std::tuple(102, OPEN, 10));
    // Two of the bingo games' series are left, and all three of the slot games'.
    EXPECT_EQ(missions().TournamentRemainMissions(), 5);
}

TEST_F(MissionModelTest, TheWeeklyChestPaysOnceTheTargetIsReached)
{
    signIn();
    const auto collect = [] { backend().CallCollectWeekMission(); };
    // The score is still below the target, so nothing is paid.
    EXPECT_EQ(answersTo(collect, missions().OnCollectWeekMission), 0);
    // A score equal to the target is enough.
    changeOnServer("missions_this_week", {{"score", missions().TargetScore}});
    EXPECT_EQ(answersTo(collect, missions().OnCollectWeekMission), 1);
    EXPECT_EQ(answersTo(collect, missions().OnCollectWeekMission), 0);

    EXPECT_TRUE(missions().IsCollect);
    EXPECT_EQ(missions().Reward, missions().GetWeeklyRewardValue_Coins());
    EXPECT_EQ(storage.Coins(), player().coins);
    EXPECT_TRUE(analyticsEvents().contains("pushwoosh collect_weekly_mission"));
}

TEST_F(MissionModelTest, ALoyalPlayerMayReplaceOneMission)
{
    signIn();
    EXPECT_FALSE(missions().CanRefresh());
    // The points go to the server's record and the level below to the device, since the two are
    // kept apart. CanRefresh answers from the device, the request from the server.
    changePlayer([&](auto& player) { sandbox::addLoyaltyPoints(sandbox(), player, 2000); });
    storage.setLoyaltyLevel(2);
    EXPECT_TRUE(missions().CanRefresh());

    // Names the mission to be replaced, before the request is sent.
    missions().ResetMissionID = current().ID;
    EXPECT_EQ(answersTo([] { backend().CallRefreshMission(current().ID); }, missions().OnRefreshMission), 1);
    EXPECT_EQ(current().Target, 2);
    // The replacement takes the place of the old mission under the same id, 101, and stays the
    // current one.
    EXPECT_EQ(missions().GetMissionVO(101).get(), &current());
    EXPECT_FALSE(missions().CanRefresh());
}

TEST_F(MissionModelTest, AMalformedReplyChangesNothing)
{
    signIn();
    // Spoils every mission reply in two places: the task is null and the score lacks its target.
    // The model must report a failure and keep the missions it had.
    sandbox().traffic().rewriteReplies("mission", [](auto& reply) {
        reply["mission"]["task"] = nullptr;
        reply["mission"]["score_info"].erase("target_score");
    });
    EXPECT_EQ(answersTo([] { backend().CallRefreshMissions(); }, missions().OnUpdateMission), 0);
    EXPECT_FALSE(missions().NoMission());
    EXPECT_EQ(answersTo([] { backend().CallRefreshMissions(); }, missions().OnRequestFailed), 1);
}

TEST_F(MissionModelTest, ATournamentIsRankedOncePerZoneAndPaysItsResult)
{
    // The tournament has to be running before signing in, as the sign-in is what brings it to the
    // device.
    sandbox().fixtures().patch("missions", R"({"tournament": {"is_running": true}})");
    signIn();
    step(1);
    EXPECT_EQ(missions().State, TournamentState::Running);
    EXPECT_EQ(missions().GetZiderRacesMessage(), "Finish missions to win the race!");
    EXPECT_TRUE(missions().HaveZiderRace(50));
    EXPECT_TRUE(missions().TournamentRankList.back().IsMe);

    const auto update = [] { missions().UpdateMissionTournament(); };
    changeOnServer("missions_this_week", {{"score", 250}});
    // The ranking was fetched just now, so this update is held back until the waiting time is
    // over, and the new score does not show yet.
    EXPECT_EQ(answersTo(update, missions().OnUpdateTournament), 0);
    clock.advance(missions().NextTournamentRefreshSecond() + 1);
    EXPECT_EQ(answersTo(update, missions().OnUpdateTournament), 1);
    // A score of 250 lifts the player from the last place to the second, at index 1.
    EXPECT_TRUE(missions().TournamentRankList[1].IsMe);

    sandbox().fixtures().patch("missions", R"({"tournament": {"is_running": false}})");
    // Half an hour after the end, the same update brings the result instead of a ranking.
    skipTo(missions().GetTournamentOverTime().toSecsSinceEpoch() + 1800);
    EXPECT_EQ(answersTo(update, missions().OnShowTournamentResult), 1);
    // An assertion that stops the test, because the reward is dereferenced below.
    ASSERT_TRUE(missions().ShowTournamentResult());

    const double before = storage.Coins();
    // The id is read once here, so both attempts name the same reward.
    const auto collect = [id = (*missions().TournamentReward)["id"].toLong()] {
        missions().CollectMissionTournamentReward(id);
    };
    EXPECT_EQ(answersTo(collect, missions().OnCollectTournamentReward), 1);
    EXPECT_EQ(answersTo(collect, missions().OnCollectTournamentReward), 0);
    EXPECT_EQ(storage.Coins(), before + 20000);
    EXPECT_FALSE(missions().HaveZiderRace(50));
}

} // namespace
