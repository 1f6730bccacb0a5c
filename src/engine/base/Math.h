// Arithmetic with the rounding and the precision spelt out.
#pragma once

#include <QVector2D>

#include <algorithm>
#include <cmath>

/// A point or a direction in scene units, with y up.
using Vec2 = QVector2D;

namespace Math {

/// 2.5 gives 3, -2.5 gives -3.
inline qint64 roundHalfAway(double value)
{
    return std::llround(value);
}

/// 2.5 gives 2, 3.5 gives 4.
inline qint64 roundHalfEven(double value)
{
    return std::llrint(value);
}

/// Towards zero. Unlike a cast, it is defined for NaN (0) and for what is out of range (the nearest limit).
template <class Integer = qint64> Integer truncate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

/// NaN gives 0.
inline float clamp01(float value)
{
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

/// From `from` to `to`, with `t` limited to 0..1.
template <class T> T lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * clamp01(t);
}

} // namespace Math
