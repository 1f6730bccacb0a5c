import QtQuick
import Vantry

// One introductory slide: its child makes the picture, over a heading and a few words. The slide is made when it is
// first shown, and its picture then in its turn, popping in.
Item {
    id: slide

    default property Component picture
    // The texts are "tutorial_ppt_" + topic + "_title" and "_text".
    property string topic
    // Once shown, it stays made.
    property bool seen: false

    objectName: "slide_" + topic
    anchors.fill: parent
    onVisibleChanged: if (visible) seen = true
    Component.onCompleted: if (visible) seen = true
    data: [
        Loader {
            anchors.fill: parent
            active: slide.seen

            sourceComponent: Item {
                Well {
                    width: slide.width
                    height: 700
                    dark: true
                    color: Theme.violet
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.violetDark }
                        GradientStop { position: 1; color: Theme.tones.violet.dark }
                    }

                    Image { anchors.centerIn: parent; width: 690; height: 690; source: "fx/rays_gold"; WelcomeBacklightRotation {} }
                    Item {
                        id: scenery
                        anchors.fill: parent

                        MadeInTurn { m_Template: slide.picture }
                    }
                    PopIn { target: scenery }
                }
                Caption { y: 724; width: slide.width; height: 90; strong: true; size: 64; key: "tutorial_ppt_" + slide.topic + "_title" }
                Caption { y: 816; width: slide.width; height: 170; key: "tutorial_ppt_" + slide.topic + "_text" }
            }
        }
    ]
}
