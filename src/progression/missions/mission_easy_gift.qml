import QtQuick
import Vantry

// The easy weekly chest, for the players whose loyalty grants it.
MissionChest {
    objectName: "easyGift"
    tone: "pink"
    withTip: true
}
