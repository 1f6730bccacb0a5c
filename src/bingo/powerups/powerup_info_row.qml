import QtQuick
import Vantry

Plate {
    id: row
    width: parent ? parent.width : 0
    height: 136

    PowerUpInfo { m_Title: title; m_Icon: icon; m_Describe: description }
    Image { id: icon; x: 14; y: 10; width: 108; height: width }
    Caption { id: title; x: 140; y: 8; width: row.width - x - 16; height: 46; strong: true; wrap: false; size: Theme.textSmall; horizontalAlignment: Qt.AlignLeft }
    Caption { id: description; x: title.x; y: 52; width: title.width; height: 72; size: 32; lineHeight: 1; horizontalAlignment: Qt.AlignLeft }
}
