import QtQuick
import Vantry

// The row of round buttons above the balls at the lobby's foot, for the places beyond the ladder.
Row {
    id: row

    property LobbyUIController controller

    spacing: Theme.space

    FootButton { objectName: "rooms"; icon: "icons/ball_machine"; key: "lobby_rooms"; onClicked: row.controller.OpenRooms() }
    FriendsFootButton {}
    MissionsFootButton {}
    AlbumsFootButton {}
}
