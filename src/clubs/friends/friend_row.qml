import QtQuick
import Vantry

// One friend of the list: a tap ticks or unticks.
Tappable {
    id: row

    objectName: "friendRow"
    width: parent ? (parent.width - Theme.spaceSmall) / 2 : 440
    height: 150

    FriendViewPresentor { id: presenter; m_NameField: name; m_Checkbox: tick; m_Avatar: portrait.image }

    Plate { anchors.fill: parent; highlighted: tick.checked }
    Portrait { id: portrait; anchors { left: parent.left; leftMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter } width: 110 }
    Label { id: name; objectName: "friendName"; anchors { left: portrait.right; leftMargin: Theme.spaceSmall; right: tick.left; rightMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter } height: 100; size: Theme.textSmall; wrap: true; color: Theme.ink; horizontalAlignment: Qt.AlignLeft; plain: true }
    CheckBox { id: tick; objectName: "tick"; anchors { right: parent.right; rightMargin: Theme.space; verticalCenter: parent.verticalCenter } width: 80; enabled: false }
    onClicked: presenter.SelectClick()
}
