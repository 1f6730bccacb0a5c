import QtQuick
import Vantry

// A bingo ball. Its number gives it its column's colour and letter; 0 leaves it blank.
Item {
    id: ball

    property int number: 0
    property bool golden: false
    readonly property int column: Theme.columnOf(number)
    readonly property alias image: picture
    readonly property alias letterLabel: letter
    readonly property alias numberLabel: digits

    implicitWidth: 180
    implicitHeight: width

    Image {
        id: picture
        anchors.fill: parent
        source: "balls/" + (ball.golden ? "gold" : Theme.columnLetters[ball.column].toLowerCase())
    }
    Caption {
        id: letter
        y: ball.height * 0.21
        width: ball.width
        height: ball.height * 0.22
        strong: true
        size: ball.height * 0.17
        color: Theme.columnColors[ball.column]
        text: ball.number > 0 ? Theme.columnLetters[ball.column] : ""
    }
    Caption {
        id: digits
        y: ball.height * 0.34
        width: ball.width
        height: ball.height * 0.44
        strong: true
        size: ball.height * 0.35
        color: Theme.night
        text: ball.number > 0 ? ball.number : ""
    }
}
