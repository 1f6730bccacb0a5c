#pragma once

#include <QString>

#include <optional>

/// The members' names travel on the wire. The first seven belong to the classic room, the next eight to Blackout.
enum class PowerupType {
    markNumber,
    coinsAwardThree,
    coinsAwardFive,
    coinsBall,
    numbersBall,
    autoDaubing,
    coinsBox,
    manualMark,
    chooseOneFromMulti,
    doublePoints,
    freezeTime,
    extendTime,
    autoMark,
    promptDrawBall,
    nextNumDoublePoints,
    None,
};

QString nameOf(PowerupType type);
/// The member of exactly that name, or nothing.
std::optional<PowerupType> powerupTypeNamed(const QString& name);
