import QtQuick
import Vantry

// Shown while the club scene loads: the club's bar over a dimmed screen.
PointerArea {
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.8 }
    ClubLoadingBar {
        id: bar
        anchors.centerIn: parent

        ClubLoadingEffect { m_Slider: bar.slider; m_SliderText: bar.percent }
    }
}
