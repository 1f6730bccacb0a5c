import QtQuick
import Vantry

// The season's place in the club's room: the button with the time left (or, with no season running, a grey one that
// says so) and its "i"; the season's page opens over `overlay`.
Item {
    id: corner

    // Where the page and the tips are laid over.
    property Item overlay: parent

    width: 330
    height: parent ? parent.height : 110

    UIClubSeasonEntry {
        m_SeasonBtn: season
        m_SeasonEndBtn: ended
        m_SeasonTimer: season.label
        m_SeasonPage: page.page
        m_SeasonReturnBtn: page.returnButton
        m_SeasonIBtn: info
        m_SeasonInfoTips: tips.tips
        m_TutorialSeason: guide.tutorial
    }
    GameButton { id: season; objectName: "seasonButton"; width: 250; height: corner.height; stacked: true; tone: "blue"; icon: "icons/trophy"; visible: false }
    GameButton { id: ended; objectName: "seasonEndButton"; width: 250; height: corner.height; stacked: true; tone: "grey"; icon: "icons/clock"; key: "club_season_button_over"; textSize: Theme.textTiny }
    InfoDot { id: info; objectName: "seasonInfo"; anchors { left: season.right; leftMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter } }

    SeasonPage { id: page; parent: corner.overlay; anchors.fill: parent; z: 10 }
    ClubTipsPanel { id: tips; parent: corner.overlay; anchors.fill: parent; z: 11; pictured: true }
    ClubGuide { id: guide; objectName: "seasonRoomGuide"; parent: corner.overlay; anchors.fill: parent; z: 12; kind: 5; textKey: "club_tutorial_season" }
}
