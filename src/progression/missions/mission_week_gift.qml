import QtQuick
import Vantry

// The normal weekly chest.
MissionChest {
    objectName: "weekGift"
    tone: "gold"
}
