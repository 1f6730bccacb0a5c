import QtQuick
import Vantry

// A promotion whose art is a downloaded picture, with the amounts and the price over it.
Item {
    id: window

    anchors.fill: parent

    PromotionDynamicImageDisplayerPopup {
        id: promotion
        m_Loader: loader
        m_BackgroundImage: picture
        m_Text: amounts
        m_DiscountPrice: discount
        m_WasAmount: was
        m_RealAmount: real
        m_Price: buy.label
        m_PreviousPrice: previous
        m_WasPrice: wasPrice
        m_DiscountPriceCoin: discountCoins
        m_DiscountPriceRealPrice: discountPrice
        m_PurchaseBonus: bonus.label
        m_LoyaltyPointsToGet: points
        m_Timer: time
        m_ExtraCoinEffect: bonus
    }

    Item {
        id: card
        anchors.centerIn: parent
        width: 960
        height: 1400

        PointerArea { anchors.fill: parent }
        Panel { anchors.fill: parent; dark: true }
        Image {
            id: picture
            objectName: "picture"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
            visible: false
        }
        Spinner { id: loader; anchors.centerIn: parent; width: 160 }
        Title { id: time; objectName: "time"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 } width: 600; height: 80; size: 56; tone: "pink" }
        Column {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
            width: parent.width - 80
            spacing: Theme.spaceSmall

            Column {
                id: amounts
                width: parent.width

                Caption { id: was; objectName: "was"; width: parent.width; height: 60; light: true; soft: true }
                Title { id: real; objectName: "amount"; width: parent.width; height: 140; size: Theme.textHuge; golden: true }
            }
            Column {
                id: discount
                width: parent.width
                visible: false

                Title { id: discountCoins; objectName: "discount_coins"; width: parent.width; height: 140; size: Theme.textHuge; golden: true }
                Caption { id: wasPrice; objectName: "was_price"; width: parent.width; height: 50; light: true; soft: true }
                Caption { id: discountPrice; objectName: "discount_price"; width: parent.width; height: 50; light: true }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.space

                Badge { id: bonus; objectName: "bonus"; anchors.verticalCenter: parent.verticalCenter; height: 70; tone: "go" }
                Image { anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56; source: "icons/crown" }
                Title { id: points; objectName: "points"; anchors.verticalCenter: parent.verticalCenter; height: 60; size: 48 }
            }
            Caption { id: previous; objectName: "previous_price"; width: parent.width; height: 50; light: true; soft: true }
            GameButton {
                id: buy
                objectName: "buy"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 560
                height: 150
                tone: "gold"
                textSize: 60
                shining: true
                onClicked: promotion.OnClick()
            }
        }
        IconButton {
            objectName: "close"
            x: card.width - width * 0.68
            y: -height * 0.3
            tone: "danger"
            icon: "icons/close"
            onClicked: promotion.ClosePopup()
        }
    }
}
