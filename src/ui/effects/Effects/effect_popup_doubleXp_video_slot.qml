import Vantry

StarFlight {}
