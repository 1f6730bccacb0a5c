import QtQuick
import Vantry

// What a scratch card hides: a picture and its amount. The card shows the one of its reward.
Column {
    property alias icon: picture.source

    anchors.centerIn: parent
    spacing: Theme.spaceSmall
    visible: false

    Image { id: picture; anchors.horizontalCenter: parent.horizontalCenter; width: 240; height: 240 }
    Title { objectName: "prizeValue"; anchors.horizontalCenter: parent.horizontalCenter; width: 600; height: 110; size: Theme.textHuge * 0.8; golden: true }
}
