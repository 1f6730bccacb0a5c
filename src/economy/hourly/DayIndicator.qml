import QtQuick
import Vantry

// One collect of the hourly cycle: dark while ahead, glowing when it is the next, a star once collected.
Item {
    id: day

    property int dayNumber: 1

    width: 50
    height: width

    HourlyDayIndicatorViewPresenter { m_DayNumber: day.dayNumber }

    Image { objectName: "Off"; anchors.fill: parent; anchors.margins: 8; source: "kit/disc"; color: Theme.violetDark; opacity: 0.8 }
    Item {
        id: ready
        objectName: "Ready"
        anchors.fill: parent
        Image { anchors.fill: parent; anchors.margins: -14; source: "fx/glow_gold" }
        Image { anchors.fill: parent; anchors.margins: 6; source: "kit/disc"; color: Theme.goldLight }
        Pulse { target: ready; peak: 1.2 }
    }
    Image { objectName: "On"; anchors.fill: parent; source: "icons/star_gold" }
}
