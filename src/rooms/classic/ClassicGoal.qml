import QtQuick
import Vantry

// What wins, what it pays, and how many bingos are left.
Well {
    id: goal

    readonly property alias marker: behaviour

    component Cells: Grid {
        x: 16
        y: 16
        columns: 5
        spacing: 2
    }

    width: 690
    height: 158
    dark: true

    Cells {
        Repeater {
            model: 25
            Rectangle { width: 24; height: width; radius: 6; color: Theme.cream }
        }
    }
    Cells {
        objectName: "pattern"
        // The markers count from the bottom right.
        rotation: 180

        VOSource {}
        PatternMarker { id: behaviour; m_LevelLab: level; m_PrizeText: prize; m_PrizeResult: plainPrize; m_BingoCountText: left }
        Repeater {
            model: 25
            Image { width: 24; height: width; opacity: 0; source: "kit/disc"; color: Theme.tones.pink.dark }
        }
    }
    Image { x: 160; y: 24; width: 66; height: width; source: "icons/coin" }
    Item {
        x: 230
        y: 18
        width: 240
        height: 80
        clip: true

        Title { id: plainPrize; width: parent.width; height: parent.height; size: 54; golden: true }
        Title { id: prize; objectName: "stake"; y: height; width: parent.width; height: parent.height; size: 54; golden: true }
    }
    Caption { id: level; x: 160; y: 98; width: 310; height: 44; light: true; soft: true; wrap: false; size: Theme.textTiny }
    Slab {
        x: parent.width - width - 10
        y: 10
        width: 200
        height: parent.height - 2 * y
        radius: Theme.radius - 6
        // Flat, since it is no button.
        lip: 0
        tone: "pink"

        Title { id: left; objectName: "bingosLeft"; width: parent.width; height: 86; size: 78; tone: "pink"; text: "0"; onTextChanged: drop.restart() }
        Title { x: 10; y: 80; width: parent.width - 2 * x; height: 42; size: Theme.textTiny; minimumSize: 24; tone: "pink"; key: "classic_bingos_left" }
        NumberAnimation { id: drop; target: left; property: "scale"; from: 1.9; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }
    }
}
