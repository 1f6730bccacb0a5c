import QtQuick
import Vantry

PopupWindow {
    id: window

    component Bet: Well {
        property alias key: name.key
        readonly property alias label: amount.label

        width: 400
        height: 180

        Caption { id: name; x: Theme.spaceSmall; y: Theme.space; width: parent.width - 2 * x; size: Theme.textSmall; soft: true; wrap: false }
        IconNumber { id: amount; anchors.horizontalCenter: parent.horizontalCenter; y: 80 }
    }

    popup: LevelupPopupWindow { levelLabel: level; prizeLabel: prize; minBetLabel: lowest.label; maxBetLabel: highest.label }
    titleKey: "levelup_window_title"
    spacing: Theme.space
    overlay: Confetti { anchors.fill: parent; automatic: true }

    Showpiece { source: "icons/star_gold"; radiant: true }
    Title { id: level; objectName: "level" }
    Title { id: prize; objectName: "prize"; size: Theme.textHuge; golden: true }
    Row {
        spacing: Theme.radius

        Bet { id: lowest; objectName: "minBet"; key: "levelup_window_min_bet" }
        Bet { id: highest; objectName: "maxBet"; key: "levelup_window_max_bet" }
    }
    GameButton { objectName: "continue"; key: "continue"; onClicked: window.popup.ClosePopup() }
}
