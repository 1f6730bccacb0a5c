import QtQuick
import Vantry

TournamentBoardPanel { golden: true }
