import QtQuick
import Vantry

Item {
    id: burst

    anchors.fill: parent

    SimpleCoinsEffect {
        m_PathList: [burst]
        m_IgnorePathList: true
        m_StartAtStartObject: true
        m_ObjectTemplate: Component {
            Image { width: 90; height: width; source: "icons/coin" }
        }
    }
    VOSource { initAudio: "reward/coins_fly" }
}
