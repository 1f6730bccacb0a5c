import QtQuick
import Vantry

LadderEntry {
    id: entry

    height: 300
    highlighted: true
    behaviour: LadderItem { m_Title: title; m_Msg: message; m_Icon: icon; m_TrophyTexts: [entry.trophyLabel, trophies.label] }

    Rays { anchors.centerIn: icon; width: 330; golden: false }
    Image { id: icon; x: 8; y: 16; width: 260; height: 260 }
    Title { id: title; x: 280; y: 24; width: 364; height: 76; size: Theme.textLarge; tone: "gold" }
    Caption { id: message; x: 280; y: 104; width: 364; height: 90; size: Theme.textSmall }
    IconNumber { id: trophies; x: 464 - width / 2; y: 204; icon: "icons/trophy"; size: Theme.textBody; tone: "gold" }
}
