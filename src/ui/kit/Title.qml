import QtQuick
import Vantry

// Display text with an outline and a shadow, for headings and numbers. It reads on any surface.
Label {
    // The outline takes this tone's darkest shade.
    property string tone: "violet"
    property bool golden: false

    family: Theme.titleFont
    weight: Theme.titleWeight
    size: Theme.textTitle
    minimumSize: Math.min(size, Theme.textTiny)
    color: golden ? Theme.goldLight : Theme.light
    bottomColor: golden ? Theme.gold : color
    outlineColor: Theme.tones[golden ? "gold" : tone].edge
    outlineWidth: Math.max(3, size * 0.08)
    shadowColor: outlineColor
    shadowOffset: size * 0.06
}
