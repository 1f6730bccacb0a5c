// bingo-bench: measures the game against a bare Qt Quick window, and prints how it compares with its goals.
#include "engine/app/Application.h"
#include "engine/base/Error.h"
#include "tools/bench/Clubs.h"
#include "tools/bench/FriendSearch.h"
#include "tools/bench/Report.h"
#include "tools/bench/Rounds.h"
#include "tools/bench/Starts.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <iostream>

namespace {

using namespace bench;

// Numbers have their defaults here as text; `measure` converts them and applies the lower limits.
// The popup pattern has no default, so leaving it out gives an empty one, which matches all
// popups.
void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        "Measures Vantry Bingo against a floor, a bare Qt Quick window with one text, started in the same run.\n"
        "Starts are timed on real processes of bingo and bingo-bench-floor, against bingo-sandbox on the system's "
        "clock. The rounds are played in this process, as bingo-drive plays them, against bingo-sandbox in another "
        "process that follows this one's clock.\n"
        "Run it from a release build, under a display: xvfb-run -a -s '-screen 0 1280x1024x24' "
        "build/release/bin/bingo-bench");
    parser.addHelpOption();
    parser.addOptions({
        {"json", "Prints one JSON object of the measured figures instead of the table."},
        {"rounds", "Blackout rounds to play, from 2; memory growth is measured from the tenth of them to the last.",
         "count", "200"},
        {"starts", "Timed starts of the floor and of the game, after one that fills the caches.", "count", "5"},
        {"as", "How the returning player of the timed starts signs in: guest or facebook.", "network", "guest"},
        {"clubs", "Measures only the club room and the season page."},
        {"popups", "Times only the popups whose names match this pattern (popup_bank, ^popup_level).", "pattern"},
        {"popup-runs", "Times each popup this many times, and takes the median of its first frames.", "count", "1"},
        {"level", "The level of the returning player of the timed starts; a higher one has more of the lobby.", "level",
         "20"},
        {"starts-only", "Times the starts and plays no round; the other figures stay empty."},
    });
}

// One decimal, so 16.66 becomes "16.7 ms".
QString ms(double value)
{
    return QString::number(value, 'f', 1) + " ms";
}

QString mib(double value)
{
    return QString::number(value, 'f', 1) + " MiB";
}

// Times become ratios to the floor's median, which makes them less dependent on the machine: a
// floor of 200 ms and a first frame of 500 ms give 2.5. Without a floor time above zero there is
// nothing to divide by, and both readings stay empty.
void fillStarts(List<Reading>& report, const StartTimes& starts)
{
    const auto floor = median(starts.floorFirstFrameMs);
    const auto firstFrame = median(starts.gameFirstFrameMs);
    const auto lobby = median(starts.lobbyMs);
    if (!floor || *floor <= 0)
        return;
    const QString runs = QString(", medians of %1 starts").arg(starts.gameFirstFrameMs.count());
    if (firstFrame) {
        reading(report, "first_frame_ratio").value = *firstFrame / *floor;
        reading(report, "first_frame_ratio").note = "game " + ms(*firstFrame) + ", floor " + ms(*floor) + runs;
    }
    if (lobby) {
        reading(report, "lobby_ratio").value = *lobby / *floor;
        reading(report, "lobby_ratio").note = "lobby " + ms(*lobby) + runs;
    }
}

// The floor's peak is handed in because it comes from the timed starts, not from the rounds. Each
// reading is filled on its own, so one that lacks its samples stays empty without holding back the
// rest.
void fillRounds(List<Reading>& report, const RoundFigures& rounds, std::optional<double> floorPeak)
{
    Reading& frame = reading(report, "frame_p99_ms");
    // By the nearest rank, 1000 frames give the 990th in ascending order, so up to ten slower ones
    // do not show in the value. The note names the slowest, which is the percentile at a share of
    // 1.
    frame.value = percentile(rounds.frameWorkMs, 0.99);
    // A value means that there are samples, so the median and the percentile dereferenced in the
    // note exist too.
    if (frame.value) {
        frame.note = QString("%1 frames; median %2, slowest %3")
                         .arg(rounds.frameWorkMs.count())
                         .arg(ms(*median(rounds.frameWorkMs)), ms(*percentile(rounds.frameWorkMs, 1)));
    }

    Reading& wheel = reading(report, "wheel_p99_ms");
    wheel.value = percentile(rounds.wheelFrameWorkMs, 0.99);
    if (wheel.value) {
        wheel.note = QString("%1 frames; median %2, slowest %3")
                         .arg(rounds.wheelFrameWorkMs.count())
                         .arg(ms(*median(rounds.wheelFrameWorkMs)), ms(*percentile(rounds.wheelFrameWorkMs, 1)));
    }

    Reading& daub = reading(report, "daub_frames");
    // Counted in frames, not milliseconds. A daub that did not come back was never added to the
    // list, so the count in the note is of answered ones only.
    daub.value = median(rounds.daubFrames);
    if (daub.value) {
        daub.note = QString("median of %1 daubs, most %2")
                        .arg(rounds.daubFrames.count())
                        .arg(*percentile(rounds.daubFrames, 1));
    }

    Reading& popup = reading(report, "popup_ms");
    // Only the first frame decides which popup is slowest; the rest of the opening is left to
    // `printPopups`. For an empty list this is the end iterator, and the reading stays empty.
    const auto slowest = std::max_element(rounds.popups.begin(), rounds.popups.end(),
                                          [](const auto& a, const auto& b) { return a.firstMs < b.firstMs; });
    if (slowest != rounds.popups.end()) {
        popup.value = slowest->firstMs;
        popup.note = QString("%1, of %2 popups").arg(slowest->name).arg(rounds.popups.count());
    }

    Reading& extra = reading(report, "extra_mib");
    if (rounds.peakMib && floorPeak) {
        // Both are peaks of whole processes, so a peak of 400 MiB over a floor of 150 gives 250.
        // The game's was read at the end of the first round, so later rounds do not add to it.
        extra.value = *rounds.peakMib - *floorPeak;
        extra.note = "peak " + mib(*rounds.peakMib) + ", floor's " + mib(*floorPeak);
        if (rounds.lobbyPeakMib)
            extra.note += "; in the lobby before it " + mib(*rounds.lobbyPeakMib);
    }

    Reading& growth = reading(report, "growth_percent");
    if (rounds.baselineMib && rounds.lastMib && *rounds.baselineMib > 0) {
        // Growth from 300 to 330 MiB gives (1.1 - 1) * 100 = 10 percent; memory that shrank gives
        // a negative figure, which meets any goal of zero or more.
        growth.value = (*rounds.lastMib / *rounds.baselineMib - 1) * 100;
        growth.note = QString("round %1: %2, round %3: %4")
                          .arg(rounds.baselineRound)
                          .arg(mib(*rounds.baselineMib))
                          .arg(rounds.roundsPlayed)
                          .arg(mib(*rounds.lastMib));
    }
}

// Writes straight into the report's own line, which `reading` returns by reference. With few
// frames the percentile is simply the slowest: of 50, the nearest rank for 0.99 is the 50th.
void fillFrames(Reading& line, const List<double>& frameWorkMs)
{
    line.value = percentile(frameWorkMs, 0.99);
    if (line.value) {
        line.note = QString("%1 frames; median %2, slowest %3")
                        .arg(frameWorkMs.count())
                        .arg(ms(*median(frameWorkMs)), ms(*percentile(frameWorkMs, 1)));
    }
}

void fillClubs(List<Reading>& report, const ClubFigures& clubs)
{
    fillFrames(reading(report, "club_frame_p99_ms"), clubs.roomFrameWorkMs);
    fillFrames(reading(report, "season_frame_p99_ms"), clubs.seasonFrameWorkMs);
}

/// Each popup's first frame, as popup_ms takes it, and the slowest frame of the rest of its opening, slowest first.
void printPopups(List<RoundFigures::PopupTime> popups, int runs)
{
    // The list is a copy, so sorting it leaves the caller's figures in the order they were
    // measured. The top line is then the first frame that popup_ms reports.
    std::sort(popups.begin(), popups.end(), [](const auto& a, const auto& b) { return a.firstMs > b.firstMs; });
    std::cout << "\npopup: first frame (of which AddPopup), slowest frame of the rest of its opening";
    if (runs > 1)
        std::cout << "; medians of " << runs << " openings";
    std::cout << "\n";
    for (const auto& popup : popups) {
        // The negative width pads the name on the right to 32 characters, which lines up the
        // times.
        std::cout << QString("  %1 %2 (%3), %4\n")
                         .arg(popup.name, -32)
                         .arg(ms(popup.firstMs), ms(popup.addingMs), ms(popup.openingMs))
                         .toStdString();
    }
}

// The report starts with every reading empty and is filled part by part, so whatever a shorter run
// skips is still printed, without a value. A missed goal does not change the exit code; only a
// thrown error does.
int measure(const QCommandLineParser& parser)
{
    // The programs to start are looked for beside bingo-bench itself.
    const QString programs = QCoreApplication::applicationDirPath();
    // Shared by the starts and the rounds, whose sandboxes keep their records in different
    // subfolders. It is deleted when this function returns or throws.
    QTemporaryDir folder;
    List<Reading> report = emptyReport();

    const bool json = parser.isSet("json");
    // Comes before everything else, so with this option the settings for starts, rounds and popups
    // have no effect.
    if (parser.isSet("clubs")) {
        fillClubs(report, measureClubs());
        std::cout << (json ? toJson(report) : toTable(report)).toStdString() << std::endl;
        return 0;
    }

    // Text that is not a number converts to 0, which the lower limit turns into 1.
    const StartTimes starts = measureStarts({programs, folder.path(), std::max(1, parser.value("starts").toInt()),
                                             parser.value("as"), std::max(1, parser.value("level").toInt())});
    fillStarts(report, starts);

    if (parser.isSet("starts-only")) {
        std::cout << (json ? toJson(report) : toTable(report)).toStdString() << std::endl;
        return 0;
    }
    // Progress goes to standard error, so the report on standard output stays whole. It tells of
    // rounds 1 and 2, then of 10, 20 and so on.
    const auto progress = [json](int round) {
        if (!json && (round % 10 == 0 || round <= 2))
            std::cerr << "bingo-bench: round " << round << " played" << std::endl;
    };
    // At least two rounds, because the daubs, the popups and the paid wheel are timed in or after
    // the second.
    RoundSetup setup{programs, folder.path(), std::max(2, parser.value("rounds").toInt()), progress};
    setup.popups.setPattern(parser.value("popups"));
    if (!setup.popups.isValid())
        throw Error("--popups: " + setup.popups.errorString());
    setup.popupRuns = std::max(1, parser.value("popup-runs").toInt());
    const RoundFigures rounds = measureRounds(setup);
    fillRounds(report, rounds, median(starts.floorPeakMib));
    reading(report, "friend_search_ms").value = slowestFriendSearchMs();
    fillClubs(report, measureClubs());

    // With JSON the object is all that is printed, so that standard output can be parsed as it is;
    // the list of popups and the line about the machine go only with the table.
    if (json) {
        std::cout << toJson(report).toStdString() << std::endl;
    } else {
        std::cout << toTable(report).toStdString();
        printPopups(rounds.popups, setup.popupRuns);
        std::cout << "\n"
                  << QThread::idealThreadCount() << " cores; " << Application::version().toStdString() << std::endl;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bool hasDisplay = Application::prepareProcess();
    const QGuiApplication qt(argc, argv);
    QCommandLineParser parser;
    describeOptions(parser);
    // Ends the process itself for --help or an unknown option, so those are answered before the
    // display is checked.
    parser.process(qt);
    if (!hasDisplay) {
        std::cerr << "bingo-bench: there is no display (run it under xvfb-run)" << std::endl;
        return 1;
    }
    // By the time the message is printed, unwinding has ended the processes started in `measure`
    // and removed its temporary folder.
    try {
        return measure(parser);
    } catch (const std::exception& failure) {
        std::cerr << "bingo-bench: " << failure.what() << std::endl;
        return 1;
    }
}
