/*
 * Translates power-up types to their wire names and back, by position in one shared list.
 */
#include "bingo/powerups/PowerupType.h"

#include <QStringList>

namespace {

const QStringList& names()
{
    // The order must be that of the enumeration, since positions are cast to members: "freezeTime"
    // stands at 10, as the member does.
    static const QStringList inOrder{
        "markNumber", "coinsAwardThree", "coinsAwardFive",      "coinsBall",    "numbersBall", "autoDaubing",
        "coinsBox",   "manualMark",      "chooseOneFromMulti",  "doublePoints", "freezeTime",  "extendTime",
        "autoMark",   "promptDrawBall",  "nextNumDoublePoints", "None"};
    return inOrder;
}

} // namespace

QString nameOf(PowerupType type)
{
    // A value outside the list gives an empty string.
    return names().value(static_cast<int>(type));
}

std::optional<PowerupType> powerupTypeNamed(const QString& name)
{
    const qsizetype position = names().indexOf(name);
    return position < 0 ? std::nullopt : std::optional(static_cast<PowerupType>(position));
}
