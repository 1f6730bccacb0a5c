import QtQuick
import Vantry

// Fills while the lobby's game server connects.
ProgressBar {
    id: bar

    objectName: "lobby_loader"
    width: 600
    height: 40
    tone: "gold"
    maximum: 100

    LobbyLoader { m_ProgressBar: bar }
}
