import QtQuick
import Vantry

// The app's one scene. Later layers are drawn over earlier ones.
Item {
    anchors.fill: parent

    // First, so that it hears what the others log. It outlives the scene, and lies over whatever comes after.
    Item {
        anchors.fill: parent
        z: 100

        QAManager { showQAGUI: false }
    }

    // What exists once and has no look.
    Item {
        objectName: "Managers"

        Item { SettingsManager {} }
        GameSound {}
        GameAssets {}
        Item { RewardManger {} }
        Item { PopupSocialHandler { m_LobbyMusic: "music/lobby" } }
        Item { PopupStoreHandler {} }
        Item { RankManager {} }
        Item { TournamentManager { m_NormalBoard: "tournament_board"; m_GoldenBoard: "tournament_board_golden"; m_CenterButton: "tournament_center"; m_ReminderBanner: "tournament_reminder" } }
        Item { VideoManager {} }
        Item { NotificationManager {} }
        Item { AmazonManager { actionFile: ":/data/user_actions.csv" } }
        Item { AnalyticsManager {} }
        Item { DeepLinkManager {} }
    }

    // The current view is this item's child.
    Item {
        objectName: "Views"
        anchors.fill: parent

        VantryBingo {
            views: [loginView, lobbyView, blackoutView, classicView, clubView]
        }
        ViewVO { id: loginView; name: "Login"; templateName: "Login" }
        ViewVO {
            id: lobbyView
            name: "Lobby"
            templateName: "Lobby"
            companions: ["lobby_user_bar", "room_user_bar", "lobby_banner", "tournament_center", "ladder_art",
                         "Popups/popup_daily_bonus"]
        }
        ViewVO { id: blackoutView; name: "Blackout"; templateName: "Blackout"; gameId: 50 }
        ViewVO { id: classicView; name: "Multiplayer"; templateName: "Multiplayer"; gameId: 1 }
        ViewVO { id: clubView; name: "club_system_2"; templateName: "club_system_2" }
    }

    Item {
        id: headerLayer
        objectName: "HeaderLayer"
        anchors.fill: parent

        CanvasScaler {}
        UIManager { m_UserBars: ["lobby_user_bar", "room_user_bar"]; m_UserBarStates: [0, 3] }
    }

    PopupLayers {}

    // For testers of the translations, made only if they are shown.
    MadeWhenShown {
        anchors.fill: parent
        visible: false

        LanguageButtons {}
    }
}
