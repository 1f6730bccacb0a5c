import Vantry

// One player in the classic room's list.
PlayerPicture {
    width: 84
}
