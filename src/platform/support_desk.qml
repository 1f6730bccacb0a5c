import QtQuick
import Vantry

// The help desk's object. It has nothing to show: the forms are the game's own.
Item {
    objectName: "support_desk"

    SupportDesk {}
}
