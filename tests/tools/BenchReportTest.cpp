/*
 * Checks the benchmark report: its percentiles, the JSON and the table made from a list of
 * readings, and the memory figures read for a process. The output tests start from an empty
 * report, fill in a few readings by key, and look at what is said of those and of the ones left
 * empty.
 */
#include "engine/base/Error.h"
#include "engine/base/Value.h"
#include "tools/bench/Report.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace bench;

TEST(BenchReportTest, PercentilesTakeTheNearestRankAndNothingOfNoSamples)
{
    // Out of order on purpose, since the rank only means something once the samples are sorted.
    const List<double> samples{5, 1, 4, 2, 3};
    EXPECT_EQ(percentile(samples, 0), 1);
    // 0.5 of five samples is rank 2.5, rounded up to the third of 1, 2, 3, 4, 5.
    EXPECT_EQ(percentile(samples, 0.5), 3);
    EXPECT_EQ(percentile(samples, 0.99), 5);
    EXPECT_EQ(percentile(samples, 1), 5);
    // Rank 0.5 * 2 = 1 gives the lower sample, not the mean of 4.
    EXPECT_EQ(median({7, 1}), 1);
    EXPECT_FALSE(percentile({}, 0.99));

    List<double> hundred;
    for (int i = 100; i >= 1; --i)
        hundred.push_back(i);
    // 0.99 * 100 is exactly rank 99, so the maximum of 100 must not be taken.
    EXPECT_EQ(percentile(hundred, 0.99), 99);
}

TEST(BenchReportTest, TheJsonHasEveryKeyAndNullForWhatWasNotMeasured)
{
    List<Reading> report = emptyReport();
    reading(report, "frame_p99_ms").value = 1.25;
    reading(report, "growth_percent").value = -0.5;
    // Text that does not parse falls back to a default Value, and the assertion below then ends
    // the test.
    const Value json = Value::fromJson(toJson(report).toUtf8()).value_or(Value());
    ASSERT_TRUE(json.isDict());

    const List<QString> names = json.asDict().keys();
    QStringList keys(names.begin(), names.end());
    // Sorted, so that the order of the keys in the JSON does not matter.
    keys.sort();
    EXPECT_EQ(keys, QStringList({"club_frame_p99_ms", "daub_frames", "extra_mib", "first_frame_ratio", "frame_p99_ms",
                                 "friend_search_ms", "growth_percent", "lobby_ratio", "popup_ms", "season_frame_p99_ms",
                                 "wheel_p99_ms"}));
    EXPECT_EQ(json["frame_p99_ms"].toDouble(), 1.25);
    EXPECT_EQ(json["growth_percent"].toDouble(), -0.5);
    EXPECT_TRUE(json.get("popup_ms").isNull());
    // An unknown key throws rather than adding a reading.
    EXPECT_THROW(reading(report, "fps"), Error);
}

TEST(BenchReportTest, TheTableMarksAMissedGoalAndAMissingValue)
{
    List<Reading> report = emptyReport();
    reading(report, "popup_ms").value = 20;
    reading(report, "popup_ms").note = "popup_rank";
    reading(report, "frame_p99_ms").value = 2;
    const QStringList lines = toTable(report).split('\n');
    // Anchored at the start and closed by a space, so that frame_p99_ms does not also find
    // club_frame_p99_ms, nor popup_ms its indented note. No match gives an empty string, which
    // fails the checks below.
    const auto line = [&](const QString& key) { return lines.filter(QRegularExpression('^' + key + ' ')).value(0); };
    EXPECT_TRUE(line("popup_ms").endsWith(" no")) << line("popup_ms").toStdString();
    EXPECT_TRUE(line("frame_p99_ms").endsWith(" yes"));
    EXPECT_TRUE(line("lobby_ratio").contains(" - ")) << line("lobby_ratio").toStdString();
    EXPECT_TRUE(lines.contains("  popup_ms: popup_rank"));
}

TEST(BenchReportTest, ReadsThisProcesssMemory)
{
    // The peak is read last, for memory may grow in between.
    const auto now = statusMib(QCoreApplication::applicationPid(), "VmRSS");
    const auto peak = statusMib(QCoreApplication::applicationPid(), "VmHWM");
    ASSERT_TRUE(peak && now);
    EXPECT_GT(*now, 1);
    EXPECT_GE(*peak, *now);
    EXPECT_FALSE(statusMib(QCoreApplication::applicationPid(), "NoSuchField"));
}
