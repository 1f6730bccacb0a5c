import QtQuick
import Vantry

// An entry of the chat that is by a player, or about one.
Item {
    id: row

    property string tone: "violet"
    property alias key: words.key
    readonly property alias nameLabel: name
    readonly property alias textLabel: words

    width: parent ? parent.width : 0
    height: 88

    PlayerPicture { width: 88 }
    Rectangle {
        x: 98
        width: row.width - x
        height: row.height
        radius: Theme.radiusSmall
        color: Theme.tones[row.tone].dark
        opacity: 0.45
    }
    Caption { id: name; x: 118; width: 800; height: 40; plain: true; wrap: false; strong: true; color: Theme.goldLight; size: Theme.textTiny; horizontalAlignment: Qt.AlignLeft }
    Caption { id: words; x: name.x; y: name.height - 4; width: row.width - x - 20; plain: true; light: true; size: Theme.textSmall; horizontalAlignment: Qt.AlignLeft }
}
