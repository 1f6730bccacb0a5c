import QtQuick
import Vantry

// A question of the questionnaire answered in words.
Column {
    objectName: "pref_bar"
    width: 800
    spacing: Theme.spaceSmall

    PrefBarCustom { m_PreferenceTitle: title.label; m_UserInput: answer; m_ImageArrow: title.mark; m_SpriteSelected: "icons/check"; m_SpriteNormal: "icons/edit" }

    PreferenceTitle { id: title }
    TextBox { id: answer; objectName: "answer"; width: parent.width; height: 200; multiline: true; characterLimit: 500; placeholderKey: "preference_answer_hint" }
}
