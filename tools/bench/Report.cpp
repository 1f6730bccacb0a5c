/*
 * Holds the benchmark's list of readings, each with a goal, and turns it into JSON or a text
 * table, beside the statistics and the memory probe that supply figures. A reading starts without
 * a value and is found by its key to be filled in. A missing figure stays visible as missing in
 * both outputs and is never written as zero.
 */
#include "tools/bench/Report.h"

#include "engine/base/Error.h"
#include "engine/base/Value.h"

#include <QFile>

namespace bench {

List<Reading> emptyReport()
{
    return {
        {"first_frame_ratio", "process start to the first frame, over the floor's", 1.2},
        {"lobby_ratio", "process start to a lobby that takes taps, over the floor's first frame", 2.5},
        {"frame_p99_ms", "main-thread work per frame in a busy Blackout round, 99th percentile", 2},
        {"daub_frames", "frames from the tap to the request, plus from the reply to the changed cell", 1},
        {"popup_ms", "the slowest popup, from AddPopup to the end of its first frame", 10},
        {"wheel_p99_ms", "main-thread work per frame on the paid wheel's stage, 99th percentile", 4},
        {"extra_mib", "peak memory in a round without video, above the floor's", 100},
        {"growth_percent", "memory after the last round over the tenth, each through the club and two popups", 1},
        {"friend_search_ms", "the slowest one-letter search among 2,000 friends", 20},
        {"club_frame_p99_ms", "main-thread work per frame entering a club of 120 messages, scrolling it as robots post",
         4},
        {"season_frame_p99_ms", "main-thread work per frame opening the season page of 20 clubs, 99th percentile", 4},
    };
}

// Returns a reference into the caller's list, good only until that list is resized or destroyed.
// An unknown key throws, so a misspelt one cannot lose a figure unnoticed.
Reading& reading(List<Reading>& report, const QString& key)
{
    for (Reading& line : report) {
        if (line.key == key)
            return line;
    }
    throw Error("The report has no " + key);
}

QString toJson(const List<Reading>& report)
{
    Dict object;
    for (const Reading& line : report)
        object.set(line.key, line.value ? Value(*line.value) : Value());
    return QString::fromUtf8(Value(object).toJson());
}

QString toTable(const List<Reading>& report)
{
    // A negative width pads on the right, so keys line up on the left and numbers on the right.
    const QString row("%1  %2  %3  %4\n");
    QString table = row.arg("key", -18).arg("measured", 9).arg("goal", 6).arg("met");
    QString notes;
    for (const Reading& line : report) {
        const QString value = line.value ? QString::number(*line.value, 'f', 2) : "-";
        table += row.arg(line.key, -18)
                     .arg(value, 9)
                     .arg(QString::number(line.goal), 6)
                     .arg(line.meetsGoal() ? "yes" : "no");
        if (!line.note.isEmpty())
            notes += "  " + line.key + ": " + line.note + '\n';
    }
    return notes.isEmpty() ? table : table + '\n' + notes;
}

// Takes its own copy, because it sorts. The result is always one of the samples, by nearest rank:
// for 10 samples and a share of 0.95, 9.5 rounds up to the 10th. A share of 0 would give rank 0,
// so the rank is raised to 1.
std::optional<double> percentile(List<double> samples, double share)
{
    if (samples.empty())
        return {};
    std::ranges::sort(samples);
    const auto rank = static_cast<qsizetype>(std::ceil(std::clamp(share, 0.0, 1.0) * double(samples.count())));
    return samples[std::max<qsizetype>(rank, 1) - 1];
}

std::optional<double> median(const List<double>& samples)
{
    // With an even count this is the lower of the two middle samples, not their mean: rank 2 of 4.
    return percentile(samples, 0.5);
}

std::optional<double> statusMib(qint64 pid, const QString& field)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    // Files under /proc report a size of zero, so the text is read whole rather than by size.
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The colon makes the whole field name match, not just its beginning.
        if (line.startsWith(field.toUtf8() + ':')) {
            const QList<QByteArray> words = line.simplified().split(' ');
            bool isNumber = false;
            // A line such as "Name:  2048 kB" splits into three words and gives 2048 / 1024 = 2. A
            // missing or non-numeric second word gives no figure.
            const double kilobytes = words.value(1).toDouble(&isNumber);
            return isNumber ? std::optional(kilobytes / 1024) : std::nullopt;
        }
    }
    return {};
}

} // namespace bench
