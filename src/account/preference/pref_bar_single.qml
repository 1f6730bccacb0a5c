import QtQuick
import Vantry

// A question of the questionnaire with one choice.
Column {
    objectName: "pref_bar"
    width: 800
    spacing: Theme.spaceSmall

    PrefBarSingleChoice { m_PreferenceTitle: title.label; m_DropDownSingle: list.dropdown; m_ImageArrow: title.mark; m_SpriteSelected: "icons/check"; m_SpriteNormal: "icons/edit" }

    PreferenceTitle { id: title }
    SingleDropdown { id: list; objectName: "choice"; width: parent.width }
}
