import QtQuick
import Vantry

// A question of the questionnaire with several choices.
Column {
    objectName: "pref_bar"
    width: 800
    spacing: Theme.spaceSmall

    PrefBarMultipleChoice { m_PreferenceTitle: title.label; m_DropDownMultiple: list.dropdown; m_ImageArrow: title.mark; m_SpriteSelected: "icons/check"; m_SpriteNormal: "icons/edit" }

    PreferenceTitle { id: title }
    MultiDropdown { id: list; objectName: "choices"; width: parent.width }
}
