import Vantry

FreeGameFlight { picture: "icons/wheel" }
