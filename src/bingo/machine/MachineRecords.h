// Small records that configure a single-player bingo machine.
#pragma once

#include "engine/scene/Template.h"

#include <QColor>
#include <QVector3D>

class Paytable;

struct BingoMachineConfig {
    float ballSpeed = 10;
    /// In seconds.
    float ballDelay = 0.1f;
};

struct MachineDefinition {
    enum class Server { V1, V2, SlotsV3, QA, V1QA };

    Server ServerType = Server::V2;
    int GameID = 0;
};

/// What is shown and played on a card's number.
struct NumberEffect {
    Template effect;
    bool isSingle = false;
    bool isBehind = false;
    QVector3D position;
    bool changeTextColor = false;
    QColor textColor;
    /// A key of the machine's sound table.
    QString m_ACKey;
    float ACPitch = 1;
};

/// The cells that a card still lacks of a pattern.
struct NearPattern {
    List<int> indexes;
    std::shared_ptr<Paytable> paytable;
};
