import QtQuick
import Vantry

// The banner that slides down from the top shortly before a reminded tournament starts.
Item {
    objectName: "tournament_reminder"
    x: 20
    y: -height
    width: 1085
    height: 250

    TournamentReminder { m_Game: game.game; m_ToTourNament: play; m_RollBack: roll; m_Title: title }

    PointerArea { anchors.fill: parent }
    Panel { anchors.fill: parent; anchors.topMargin: -40; dark: true; radius: Theme.radiusLarge }
    TournamentGameCell { id: game; objectName: "tournament_reminder_game"; x: 36; y: 50; width: 170; height: 170 }
    Title { id: title; objectName: "tournament_reminder_title"; x: 230; y: 40; width: 500; height: 80; size: Theme.textLarge; golden: true; plain: true }
    Caption { x: 230; y: 124; width: 500; height: 96; light: true; wrap: true; key: "tournament_reminder_text" }
    GameButton { id: play; objectName: "tournament_reminder_play"; x: 740; y: 70; width: 250; height: 124; tone: "go"; key: "tournament_play"; shining: true }
    IconButton { id: roll; objectName: "tournament_reminder_close"; x: 1008; y: 92; width: 70; icon: "icons/arrow_up" }
}
