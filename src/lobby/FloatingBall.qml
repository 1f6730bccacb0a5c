import QtQuick
import Vantry

// A ball that hovers in place, at a pace of its own.
BallFace {
    id: ball

    width: 140
    rotation: 40 * Theme.scatter(number, 1) - 20
    transform: Bob { target: ball; period: 2200 + 1400 * Theme.scatter(ball.number, 2) }

    Tag { tag: "Decoration" }
}
