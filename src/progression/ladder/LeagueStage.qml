import QtQuick
import Vantry

// The show around the league's badge: light, two cards in play, and balls in the air.
Item {
    id: stage

    width: 1125
    height: 560

    Glow { anchors.centerIn: parent; width: 1000; height: 760; color: Theme.tones.pink.base }
    Rays { anchors.centerIn: parent; width: 980 }
    SampleCard {
        id: leftCard
        x: 30
        y: 150
        width: 340
        rotation: -13
        daubed: [0, 6, 18, 24, 3, 15]
        transform: Bob { target: leftCard; travel: 6; period: 3400 }
    }
    SampleCard {
        id: rightCard
        x: stage.width - width - 30
        y: 150
        width: 340
        rotation: 13
        variant: 5
        daub: "marks/daub_gold"
        daubed: [10, 11, 13, 14, 2, 23]
        transform: Bob { target: rightCard; travel: 6; period: 3000 }
    }
    // Between the lobby's edge columns and the badge, above the cards: nothing there takes a tap.
    FloatingBall { x: 250; y: 40; width: 116; number: 52 }
    FloatingBall { x: stage.width - 250 - width; y: 40; width: 120; number: 38 }
}
