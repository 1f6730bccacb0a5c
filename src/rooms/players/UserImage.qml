import Vantry

// One player in the classic room's list, which the picture queue fills. A tap only nudges it: there is nothing about
// another player to open.
Tappable {
    id: player

    readonly property UIUserImage userImage: UIUserImage { m_UserIcon: face.image }

    width: 84
    height: width

    Portrait { id: face; width: player.width }
}
