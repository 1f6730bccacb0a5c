import Vantry

Button { anchors.fill: parent }
