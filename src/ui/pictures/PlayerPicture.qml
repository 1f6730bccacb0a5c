import Vantry

// A portrait that the picture queue can fill. Wire its `userImage`.
Portrait {
    id: portrait

    readonly property UIUserImage userImage: UIUserImage { m_UserIcon: portrait.image }
}
