#pragma once

#include <QString>

/// A reminder of a coming tournament.
struct TournamentReminder {
    /// Also the key by which it is removed.
    QString Name;
    int GameID = 0;
    /// On the real-time clock.
    float StartTimestamp = 0;
};
