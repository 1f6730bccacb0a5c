import QtQuick
import Vantry

// A banner with folded tails, for a heading. The tails lie within its width.
Item {
    id: ribbon

    property string tone: "pink"
    property alias text: heading.text
    property alias key: heading.key
    readonly property alias label: heading

    implicitWidth: 860
    implicitHeight: 140

    component Tail: Image {
        y: parent.height * 0.24
        width: parent.height * 1.04
        height: parent.height * 0.96
        source: "kit/ribbon_tail"
    }

    Tail { color: band.shades.dark }
    Tail {
        x: ribbon.width
        color: band.shades.dark
        transform: Scale { xScale: -1 }
    }
    Slab {
        id: band
        anchors { fill: parent; leftMargin: ribbon.height * 0.58; rightMargin: ribbon.height * 0.58 }
        tone: ribbon.tone
        radius: height * 0.16
        lip: height * 0.06

        Rectangle {
            anchors { fill: parent; margins: band.height * 0.085; bottomMargin: band.height * 0.125 }
            radius: band.radius / 2
            color: "transparent"
            border { color: Theme.tones.gold.light; width: 3 }
        }
    }
    Title {
        id: heading
        anchors { fill: band; leftMargin: Theme.radius; rightMargin: Theme.radius; bottomMargin: band.lip }
        size: Math.round(ribbon.height * 0.48)
        tone: ribbon.tone
    }
}
