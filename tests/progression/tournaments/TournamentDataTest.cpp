/*
 * Feeds tournament JSON and history tables through the parsers and reads the resulting fields. It
 * covers prizes, platforms, start times and malformed history entries, and how a later update
 * merges into data already held.
 */
#include "progression/tournaments/TournamentData.h"
#include "tests/support/Models.h"

namespace {

using TournamentDataTest = RecordTest;
using smartfox::Object;

TEST_F(TournamentDataTest, PrizesIncludeTheirGoldenPartAndPlayersKnowTheirPlatform)
{
    TournamentData tournament(Object::fromJson(R"({
        "prizes": [{"fromRank": 1, "toRank": 1, "winningPrize": 1000, "winGoldPrize": 200}, {"fromRank": 2, "toRank": 20}],
        "winners": [{"uid": "1", "currentWinningPrize": 50, "winGoldPrize": 5}],
        "user_list": [{"uid": "12345678"}, {"networkLogins": [{"network": "google"}, {"network": "facebook"}]},
                      {"networkLogins": [{"network": "facebook"}]}, {"networkLogins": [{"network": "Facebook"}]}]})"));
    EXPECT_EQ(tournament.PrizeZones[0].Prize, 1200);
    // 20 is the toRank of the second zone, which names no prize of its own.
    EXPECT_EQ(tournament.GetPrizeRank(), 20);
    EXPECT_TRUE(tournament.Players[0].IsMe && !tournament.Players[1].IsMe);

    using enum UIUserImage::PlatformType;
    List<UIUserImage::PlatformType> platforms;
    for (const auto& player : tournament.Players)
        platforms.push_back(player.Platform);
    // No logins give Default, and google wins over facebook where both are listed. The names are
    // compared with their case, so "Facebook" ends as Bot.
    EXPECT_THAT(platforms, testing::ElementsAre(Default, Google, Facebook, Bot));

    const TournamentData update(Object::fromJson(R"({"winners": [], "user_list": [{"uid": "2"}]})"));
    // The update has an empty winners list and one user. The old winner stays, with 50 + 5 = 55,
    // while the four players give way to the one.
    tournament.UpdateUserList(update);
    EXPECT_EQ(tournament.TopPlayers[0].Prize, 55);
    EXPECT_EQ(tournament.Players.count(), 1);
    EXPECT_EQ(update.GetPrizeRank(), 1);
}

TEST_F(TournamentDataTest, OnlyARunningTournamentHasAStartTime)
{
    const auto arena = TournamentData::TournamentInfo::ParseSFSObjs(
        {Object{{"isRunning", true}, {"startTimestamp", qint64(2999)}, {"gameIDs", std::vector{50}}},
         Object{{"isRunning", false}, {"startTimestamp", qint64(2999)}}});
    // The time is cut down to the full second, not rounded: 2999 ms becomes 2000.
    EXPECT_EQ(arena[0].StartDateTime().toMSecsSinceEpoch(), 2000);
    EXPECT_EQ(arena[0].GameIDs, List<int>{50});
    EXPECT_EQ(arena[1].StartTimeStamp, 0);
}

TEST_F(TournamentDataTest, TheHistorySkipsAMalformedEntry)
{
    const Dict entry = table(R"({"name": "Cup", "rank": "2", "game_id": ["50"], "prize": 10, "is_credit": "Y",
                                 "startTime": "6/1/2026 3:04:05 PM", "round_pending_id": 9})");
    const auto history = TournamentData::TournamentHistory::Parse(
        Array{entry, changed(entry, {{"rank", "first"}}), changed(entry, {{"is_credit", nullptr}})});
    // Of three entries the one with the rank "first" is dropped. A null is_credit is no error:
    // that entry stays and merely counts as not received.
    ASSERT_EQ(history.count(), 2);
    // The month comes first and the time is taken as UTC.
    EXPECT_EQ(history[0].Date.toString(Qt::ISODate), "2026-06-01T15:04:05Z");
    EXPECT_TRUE(history[0].IsGet && !history[1].IsGet);
}

} // namespace
