import Vantry

FreeGameFlight { picture: "icons/card" }
