// The game at play in this process, against a sandbox in another that follows this process's clock.
#pragma once

#include "engine/base/List.h"

#include <QRegularExpression>
#include <QString>

#include <functional>
#include <optional>

namespace bench {

struct RoundSetup {
    QString programs;
    QString folder;
    /// Rounds in all, at least two, each from the lobby and back to it, and from the second on through the club
    /// room and two popups. Memory grows from the tenth of them to the last.
    int rounds = 200;
    /// Called after every round with its number.
    std::function<void(int)> onRound;
    /// The built-in popups to time, by name ("popup_bank"); all of them when empty.
    QRegularExpression popups;
    /// How often each popup is timed, after the opening that compiles its templates; each then counts its median.
    int popupRuns = 1;
};

struct RoundFigures {
    /// Of every frame in the first round, which is drawn as on a phone.
    List<double> frameWorkMs;
    /// The peak of this process, read at the end of the first round.
    std::optional<double> peakMib;
    /// The peak of this process in the lobby, before the first round: what the round adds is the difference.
    std::optional<double> lobbyPeakMib;
    /// For each daub of the second round.
    List<double> daubFrames;
    /// Each built-in popup that opens, from the lobby: its first frame, and the slowest frame of the rest of its
    /// opening. Timed more than once, the median of its first frames and of their `AddPopup`, and the slowest of the
    /// rest.
    struct PopupTime {
        QString name;
        double firstMs = 0;
        /// Of `firstMs`, the call to `AddPopup`.
        double addingMs = 0;
        double openingMs = 0;
    };
    List<PopupTime> popups;
    /// Of every frame while the paid wheel's stage opens and its lights run, from the lobby, drawn as on a phone.
    List<double> wheelFrameWorkMs;
    /// In the lobby, after the tenth of the rounds and after the last.
    int baselineRound = 0;
    std::optional<double> baselineMib;
    std::optional<double> lastMib;
    int roundsPlayed = 0;
};

RoundFigures measureRounds(const RoundSetup& setup);

} // namespace bench
