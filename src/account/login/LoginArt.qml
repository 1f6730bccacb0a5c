import QtQuick
import Vantry

// The picture of the login screen: the logo over a winning card, among players, balls and coins.
Item {
    id: art

    component Floating: Item {
        id: floating

        property int period: 2600

        height: width
        transform: Bob { target: floating; period: floating.period; travel: 12 }
    }
    component Ball: Floating {
        property alias number: face.number

        BallFace { id: face; width: parent.width }
    }
    component Player: Floating {
        property alias face: portrait.source

        Portrait { id: portrait; width: parent.width }
    }

    Item {
        anchors { centerIn: parent; verticalCenterOffset: 30 }
        width: 1125
        height: 1640
        scale: Math.min(1, art.height / (height + 20))

        Glow { anchors.centerIn: logo; width: 1000; height: 700; color: Theme.tones.pink.light; opacity: 0.55 }
        Rays { anchors.centerIn: card; width: 1000; scale: 1.5 }

        Image {
            id: logo
            anchors.horizontalCenter: parent.horizontalCenter
            width: 928
            height: 580
            source: "brand/logo"
            transform: Bob { target: logo; period: 3600; travel: 10 }
        }
        Title {
            anchors { top: logo.bottom; horizontalCenter: parent.horizontalCenter }
            width: 980
            height: 100
            size: Theme.textLarge
            key: "login_tagline"
        }

        Panel {
            id: card

            readonly property var numbers: [7, 22, 38, 51, 64, 12, 19, 44, 58, 71, 3, 27, 0, 47, 66, 14, 30, 33, 55, 62,
                                            9, 16, 41, 49, 75]

            anchors.horizontalCenter: parent.horizontalCenter
            y: 770
            width: 680
            height: 780
            radius: Theme.radius * 1.5
            rotation: -5

            ColumnHeader { x: 42; y: 42; width: 596 }
            Grid {
                x: 43
                y: 152
                columns: 5
                spacing: 6

                Repeater {
                    model: card.numbers.length

                    Plate {
                        id: cell

                        required property int index
                        readonly property int number: card.numbers[index]
                        readonly property bool wins: index % 6 === 0

                        width: 114
                        height: 110
                        highlighted: wins

                        Caption {
                            anchors { fill: parent; bottomMargin: 6 }
                            visible: !cell.wins
                            strong: true
                            size: Theme.textLarge
                            text: cell.number
                        }
                        Image {
                            anchors.fill: parent
                            visible: cell.wins || [3, 10, 14, 21].includes(cell.index)
                            source: cell.number === 0 ? "marks/free" : cell.wins ? "marks/daub_gold" : "marks/daub_pink"
                        }
                    }
                }
            }
        }

        Player { x: 14; y: 830; width: 240; face: "avatars/face_1"; period: 3100 }
        Player { x: 850; y: 960; width: 240; face: "avatars/face_4"; period: 3500 }
        Ball { x: 850; y: 720; width: 170; number: 38; rotation: 14; period: 2300 }
        Ball { x: 50; y: 1130; width: 160; number: 22; rotation: -16; period: 2700 }
        Ball { x: 850; y: 1370; width: 250; number: 75; rotation: 10; period: 2900 }
        Image { x: 20; y: 1310; width: 340; height: width; source: "icons/coins_4" }
        Twinkles { x: 60; y: 700; width: 1005; height: 900; sparkleSize: 90 }
    }
}
