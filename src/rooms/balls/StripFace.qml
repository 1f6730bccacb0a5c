import QtQuick
import Vantry

// The face of a called ball. Give `looks` to the ball's behaviour, which colours and numbers it.
Item {
    id: face

    readonly property var looks: Theme.columnLetters.map((letter, column) => look.createObject(face, {
        rangesList: [Qt.vector2d(column * 15 + 1, column * 15 + 15)],
        letter: letter,
        newSprite: "balls/" + letter.toLowerCase()
    }))

    objectName: "Ball Background"
    anchors.fill: parent

    Component {
        id: look
        BallColorRange { textColor: Theme.night }
    }
    Image {
        objectName: "Number Background"
        anchors.fill: parent
    }
    Caption {
        anchors { fill: parent; bottomMargin: face.height * 0.03 }
        strong: true
        size: face.height * 0.35
        lineHeight: 0.9
    }
}
