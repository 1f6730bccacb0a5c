import QtQuick
import Vantry

// A place of the grid that a wide tile covers, or that fills a page; it takes no touch.
Item {
    width: 400
    height: 620
    enabled: false

    LobbyButtonUI {}
}
