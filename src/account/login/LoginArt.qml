import QtQuick
import Vantry

// The picture of the login screen: the logo over a winning card, among balls and coins.
Item {
    Rays { anchors.centerIn: logo; width: 1500 }
    Image { id: logo; anchors.horizontalCenter: parent.horizontalCenter; y: 120; width: 900; height: 560; source: "brand/logo" }
}
