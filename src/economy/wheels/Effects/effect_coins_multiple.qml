import QtQuick
import Vantry

// Coins that rain onto a wheel's prize. The first to land sets the prize's coin stack going.
Item {
    id: rain

    anchors.fill: parent

    MultipleCoinsWheelPrizeEffect { id: effect }

    component RainCoin: Image {
        id: coin

        property int order: 0

        x: rain.width * (0.15 + 0.07 * ((order * 5) % 11))
        y: -200
        width: 110 + (order % 3) * 20
        height: width
        source: "icons/coin"
        visible: false

        SequentialAnimation {
            running: coin.visible
            PauseAnimation { duration: coin.order * 60 }
            ParallelAnimation {
                NumberAnimation { target: coin; property: "y"; to: rain.height * 0.5 - 180; duration: 650; easing.type: Easing.InQuad }
                NumberAnimation { target: coin; property: "x"; to: rain.width / 2 - coin.width / 2; duration: 650 }
                NumberAnimation { target: coin; property: "rotation"; to: coin.order % 2 ? 360 : -360; duration: 650 }
            }
            ScriptAction {
                script: {
                    if (coin.order === 0)
                        effect.OnCoinArrive()
                    effect.Land(coin)
                }
            }
        }
    }
    RainCoin { order: 0 }
    RainCoin { order: 1 }
    RainCoin { order: 2 }
    RainCoin { order: 3 }
    RainCoin { order: 4 }
    RainCoin { order: 5 }
    RainCoin { order: 6 }
    RainCoin { order: 7 }
    RainCoin { order: 8 }
    RainCoin { order: 9 }
    RainCoin { order: 10 }
    RainCoin { order: 11 }
}
