import QtQuick
import Vantry

// A strip of smoked glass with running messages. Wire its `tool`.
Well {
    readonly property alias tool: barrage

    implicitWidth: 1000
    implicitHeight: 84
    dark: true

    Item {
        id: strip
        anchors { fill: parent; leftMargin: Theme.space; rightMargin: Theme.space }
        clip: true

        BarrageTool {
            id: barrage
            m_ObjectTemplate: Component {
                Caption {
                    id: message
                    height: strip.height
                    light: true
                    wrap: false

                    BarrageItem { m_TextMesh: message }
                }
            }
        }
    }
}
