import QtQuick
import Vantry

// A value on the disc, read from the rim towards the hub.
Title {
    golden: true
    size: 60
    horizontalAlignment: Text.AlignLeft
}
