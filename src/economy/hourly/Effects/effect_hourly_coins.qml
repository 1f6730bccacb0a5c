import QtQuick
import Vantry

// The hourly bonus collected: its amount shines, the loyalty share counts on, and the coins fly to the balance.
FlightCourse {
    id: course

    pictureSize: 124
    sound: "reward/coins_fly"

    HourlyCoinEffect {
        m_PathList: course.points
        m_ObjectTemplate: course.piece
        m_FindCoinLabel: true
        m_Amount: 10
        m_CoinAmountText: textAnimator
        m_Label: amountPresenter
        m_LoyaltyExtraCoinEffect: "loyalty_extra_coins"
        m_effectPositon: badgePlace
        m_FlyingCoinsSound: "reward/coins_fly"
    }
    Rays { anchors.centerIn: amount; width: 900; opacity: amount.opacity * 0.8 }
    Item {
        id: amount
        anchors.horizontalCenter: parent.horizontalCenter
        y: course.height * 0.55 - 230
        width: 900
        height: 200

        HourlyBonusAmountTextPresenter { id: amountPresenter; m_Text: number.label }
        HourlyBonusAmountTextEffect {}
        Animator {
            id: textAnimator
            initial: "Appear"

            AnimatorState {
                name: "Appear"
                next: "Text Shine"
                NumberAnimation { target: amount; property: "scale"; from: 0.3; to: 1; duration: 350; easing.type: Easing.OutBack }
            }
            AnimatorState {
                name: "Text Shine"
                SequentialAnimation {
                    loops: Animation.Infinite
                    NumberAnimation { target: shine; property: "opacity"; from: 0; to: 1; duration: 300 }
                    NumberAnimation { target: shine; property: "opacity"; to: 0; duration: 300 }
                }
            }
            AnimatorState {
                name: "Finish"
                whenFlag: "Finish"
                from: ["Text Shine"]
                NumberAnimation { target: amount; property: "opacity"; to: 0; duration: 300 }
            }
        }
        IconNumber { id: number; objectName: "hourly_amount"; anchors.centerIn: parent; icon: "icons/coin"; size: 120; golden: true }
        Shine { id: shine; anchors.fill: number; opacity: 0 }
    }
    Item {
        id: badgePlace
        anchors.horizontalCenter: parent.horizontalCenter
        y: amount.y - 260
        width: 260
        height: 260
    }
}
