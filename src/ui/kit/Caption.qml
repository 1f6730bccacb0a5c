import QtQuick
import Vantry

// Text to be read: ink on cream, or white with `light`. It wraps once it is given a width.
Label {
    property bool light: false
    property bool soft: false
    // In the heavy face of numbers and titles.
    property bool strong: false

    family: strong ? Theme.titleFont : Theme.bodyFont
    weight: strong ? Theme.titleWeight : Theme.bodyWeight
    size: Theme.textBody
    minimumSize: Math.min(size, Theme.textTiny)
    wrap: true
    color: light ? (soft ? Theme.lightSoft : Theme.light) : (soft ? Theme.inkSoft : Theme.ink)
}
