import QtQuick
import Vantry

// A soft pool of light that stretches to its size. Give it any `color`.
Image {
    width: 500
    height: width
    scaling: "Stretch"
    source: "fx/glow"
    color: Theme.gold
}
