import QtQuick
import Vantry

// The thick glossy button, with a text, a picture or both. It turns grey while it is not interactable.
Tappable {
    id: button

    property string tone: "go"
    property alias text: caption.text
    property alias key: caption.key
    property alias textSize: caption.size
    property alias icon: picture.source
    property real iconSize: height * (stacked ? 0.52 : 0.56)
    property alias radius: slab.radius
    // A gleam crosses the button now and then: for the one that the player should press.
    property bool shining: false
    // For a button that stays where it is in a busy screen, such as a room's.
    property bool baked: false
    // The picture above the text, for a narrow button whose word would not fit beside it.
    property bool stacked: false
    readonly property alias label: caption
    readonly property alias image: picture

    readonly property string shownTone: interactable ? tone : "grey"

    implicitWidth: 440
    implicitHeight: 144

    // With `baked`, the block and its shadow are one picture, kept while the things in front of them move.
    Baked {
        anchors { fill: parent; bottomMargin: -Math.ceil(slab.lip * 0.7) }
        active: button.baked

        Rectangle {
            y: slab.lip * 0.7
            width: button.width
            height: button.height
            radius: slab.radius
            color: Theme.shadow
            opacity: 0.7
        }
        Slab {
            id: slab
            width: button.width
            height: button.height
            tone: button.shownTone
        }
    }
    // Placed by the gleam itself, so that the many buttons that never shine pay for no anchors.
    Loader {
        active: button.shining && button.interactable
        sourceComponent: Shine {
            x: slab.rim
            y: slab.rim
            width: button.width - 2 * slab.rim
            height: button.height - 2 * slab.rim - slab.lip
        }
    }
    Image {
        id: picture

        readonly property real room: source && !button.stacked ? width + (caption.text ? Theme.spaceSmall : 0) : 0

        x: button.stacked ? (button.width - width) / 2 : caption.x - room
        y: button.stacked ? slab.rim : (button.height - slab.lip - height) / 2
        width: button.iconSize
        height: width
        grey: !button.interactable
    }
    Title {
        id: caption

        readonly property bool inked: button.shownTone === "plain"

        x: (button.width - width + picture.room) / 2
        y: button.stacked && picture.source ? picture.y + picture.height * 0.92 : 0
        width: text ? Math.min(implicitWidth, button.width - picture.room - (button.stacked ? 2 * Theme.spaceSmall : button.height * 0.36)) : 0
        height: button.height - slab.lip - y
        size: Math.round(button.height * (button.stacked ? 0.28 : 0.42))
        wrap: implicitWidth * minimumSize > width * size
        tone: button.shownTone
        color: inked ? Theme.ink : Theme.light
        outlineColor: inked ? Theme.paper : slab.shades.edge
    }
}
