import QtQuick
import Vantry

// The way to the feedback form, as a button of a menu. `opened` tells the menu that the form is on its way.
GameButton {
    id: entry

    signal opened()

    tone: "violet"
    icon: "icons/send"
    key: "suggestion_entry"
    onClicked: entry.opened()

    SuggestionButton { m_Button: entry }
}
