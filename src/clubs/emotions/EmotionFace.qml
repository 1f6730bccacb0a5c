import QtQuick
import Vantry

// An emotion: its frames played round and round. In the list a tap sends it, or buys it while it shows a price; in a
// message it only plays.
Tappable {
    id: face

    property var pages: []
    property real interval: 0.3

    objectName: "emotion"
    width: 160
    height: 160

    UIChatEmotion {}
    EmotionAsset { id: asset; m_Pages: face.pages; m_Interval: face.interval }
    UIChatEmotionAnimation { m_Image: picture; m_Sprite: asset; m_Interval: face.interval; m_PlayOnStart: true }
    Image { id: picture; anchors.fill: parent }
}
