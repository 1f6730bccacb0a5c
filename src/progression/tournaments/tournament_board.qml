import QtQuick
import Vantry

TournamentBoardPanel {}
