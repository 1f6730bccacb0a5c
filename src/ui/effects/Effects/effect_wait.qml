import Vantry

WaitVeil {
    opacity: 0

    WaitEffect {}
}
