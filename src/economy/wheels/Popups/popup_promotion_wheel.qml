import QtQuick
import Vantry

// Offers the golden wheel's spin for its price.
PopupWindow {
    id: window
    popup: PromotionWheel { m_Price: buy.label }
    titleKey: "paid_wheel_title"
    tone: "gold"

    Showpiece { source: "icons/wheel"; radiant: true }
    Caption { width: parent.width; key: "promotion_wheel_text" }
    GameButton { id: buy; objectName: "promotion_wheel_buy"; width: 560; tone: "gold"; shining: true; onClicked: window.popup.OnClick() }
}
