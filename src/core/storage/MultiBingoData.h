#pragma once

#include <QString>

/// The daily window in which a multiplayer room is open.
struct MultiBingoData {
    QString id;
    QString game_type;
    QString room_name;
    QString start_time;
    QString end_time;
};
