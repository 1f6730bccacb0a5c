import QtQuick
import Vantry

// The report of a member: the reasons to tick, another reason in words, and send.
Item {
    id: overlay
    objectName: "report"

    property UIClubProfilePage page

    visible: false

    UIClubReport { m_BtnNo: cancel; m_BtnYes: send; m_ProfilePage: overlay.page; m_ZendeskPrefab: "support_desk" }
    Scrim { anchors.fill: parent }
    PopupFrame {
        titleKey: "club_report_title"
        closable: false

        Column {
            width: 860
            spacing: Theme.space

            Repeater {
                model: ["club_report_reason_rude", "club_report_reason_spam", "club_report_reason_name", "club_report_reason_cheat"]

                CheckBox {
                    objectName: "reason"
                    width: 88

                    Caption { x: parent.width + Theme.space; width: 740; height: parent.height; size: Theme.textSmall; horizontalAlignment: Qt.AlignLeft; key: modelData }
                }
            }
            TextBox { objectName: "otherReason"; width: parent.width; height: 180; multiline: true; characterLimit: 200; placeholderKey: "club_report_other_hint" }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.space

                GameButton { id: cancel; objectName: "cancelReport"; width: 380; height: 130; tone: "violet"; key: "club_report_cancel" }
                GameButton { id: send; objectName: "sendReport"; width: 380; height: 130; tone: "danger"; key: "club_report_send" }
            }
        }
    }
}
