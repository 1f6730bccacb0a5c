import QtQuick
import Vantry

// A game's jackpot, on a gold pill across the tile's top.
Slab {
    objectName: "jackpot"
    x: parent ? (parent.width - width) / 2 : 0
    y: -20
    width: 300
    height: 64
    tone: "gold"

    LobbyJackpotBar { m_JakcpotText: amount.label }
    IconNumber { id: amount; anchors.centerIn: parent; icon: "icons/coin"; size: 40 }
}
