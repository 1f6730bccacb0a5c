#pragma once

#include "engine/scene/Wiring.h"

#include <QColor>

/// How the balls of some numbers look.
class BallColorRange : public QObject {
    Q_OBJECT

public:
    /// From x to y, both included.
    WIRED(List<Vec2>, rangesList);
    /// Shown above the number.
    WIRED(QString, letter);
    WIRED(QColor, textColor);
    WIRED(QColor, outlineColor);
    /// The font family of a rich label; empty keeps the label's own.
    WIRED(QString, material);
    WIRED(Sprite, newSprite);
    /// The ball's tint where there is no `newSprite`.
    WIRED(QColor, spriteColor) = Qt::white;
    WIRED(QString, spriteName);

    bool holds(int number) const;
};
