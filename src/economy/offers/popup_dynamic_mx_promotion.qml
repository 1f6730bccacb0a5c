import QtQuick
import Vantry

// A promotion that its bundle dresses: the picture and the title are the bundle's.
PopupWindow {
    id: window

    property string art: "icons/coins_5"
    property string heading: "promo_title"

    titleKey: heading
    tone: "gold"
    dark: true
    spacing: Theme.space
    popup: MixPromotionPopup {
        m_RealAmount: amount
        m_Price: buy.label
        m_PreviousPrice: previous
        m_PurchaseBonus: bonus.label
        m_LoyaltyPointsToGet: points
        m_Timer: timePill.label
        m_ExtraCoinEffect: extra
        m_Outline: outline
    }

    Item {
        width: 420
        height: 380

        Image { id: outline; anchors.centerIn: parent; width: 420; height: 420; source: "kit/ring"; color: Theme.gold }
        Showpiece { anchors.centerIn: parent; width: 320; source: window.art; radiant: true }
    }
    Title { id: amount; objectName: "amount"; width: window.contentWidth; height: 150; size: Theme.textHuge; golden: true }
    Row {
        id: extra
        objectName: "extra"
        spacing: Theme.spaceSmall

        Badge { id: bonus; objectName: "bonus"; anchors.verticalCenter: parent.verticalCenter; height: 70; tone: "go" }
        Caption { anchors.verticalCenter: parent.verticalCenter; width: Math.min(implicitWidth, 560); height: 56; light: true; wrap: false; key: "promo_loyalty_bonus" }
    }
    Row {
        spacing: Theme.spaceSmall

        Image { anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56; source: "icons/crown" }
        Title { id: points; objectName: "points"; anchors.verticalCenter: parent.verticalCenter; height: 60; size: 48 }
        Caption { anchors.verticalCenter: parent.verticalCenter; width: Math.min(implicitWidth, 520); height: 50; light: true; wrap: false; key: "promo_points" }
    }
    // The time left stands on a pill, as on the other offers; an offer without an end shows none.
    Badge { id: timePill; objectName: "time"; visible: label.text !== ""; height: 70; tone: "pink" }
    Caption {
        id: previous
        objectName: "previous_price"
        width: 400
        height: 50
        light: true
        soft: true

        Rectangle { anchors.centerIn: parent; width: parent.implicitWidth * 0.5; height: 4; color: Theme.bad; rotation: -6 }
    }
    GameButton {
        id: buy
        objectName: "buy"
        width: 560
        height: 150
        tone: "gold"
        textSize: 64
        shining: true
        onClicked: window.popup.OnClick()
    }
}
