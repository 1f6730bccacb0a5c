import QtQuick
import Vantry

// A small round "i" beside what it explains.
IconButton {
    width: 70
    icon: "icons/info"
    tone: "blue"
}
