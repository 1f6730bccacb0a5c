import QtQuick
import Vantry

// A toggle without a look, which answers a finger as a Tappable does.
Toggle {
    id: toggle

    opacity: interactable ? 1 : 0.5
    transform: Squash { target: toggle }
    containmentMask: Reach { target: toggle }
    onClicked: Theme.sounds.play("ui/toggle")
}
