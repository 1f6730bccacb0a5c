/*
 * Tells whether a ball's number lies in at least one of the ranges; an empty list holds none.
 */
#include "bingo/balls/BallColorRange.h"

REGISTER_QML_TYPE(BallColorRange)

bool BallColorRange::holds(int number) const
{
    const auto value = static_cast<float>(number);
    return std::ranges::any_of(rangesList, [value](Vec2 range) { return range.x() <= value && value <= range.y(); });
}

#include "moc_BallColorRange.cpp"
