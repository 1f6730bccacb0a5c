import Vantry

CoinFlight {}
