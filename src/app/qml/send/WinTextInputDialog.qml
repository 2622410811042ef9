import QtQuick
import QtQuick.Controls
import Lumaro

// Asks for a text to send; yields it trimmed through `entered`, nothing when closed.
LmDialogFrame {
    id: dialog
    objectName: "textDialog"
    signal entered(string text)

    preferredWidth: 480
    onOpened: { field.text = ""; field.forceActiveFocus() }

    contentItem: Column {
        spacing: 14
        Item {
            width: parent.width
            height: 28
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                Icon { name: "text_fields"; size: 20; color: DesktopColors.kindText; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: qsTrId("sendTextTitle")
                    font.family: DesktopColors.fontDisplay
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: DesktopColors.textStrong
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            IconAction {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                iconName: "close"
                text: qsTrId("cancel")
                onClicked: dialog.close()
            }
        }
        Rectangle {
            width: parent.width
            // four to six lines, scrolling beyond
            height: Math.min(Math.max(field.implicitHeight, 4 * 20 + 20), 6 * 20 + 20)
            radius: 10
            color: DesktopColors.pageBackground
            border.width: field.activeFocus ? 1.5 : 1
            border.color: field.activeFocus ? DesktopColors.accent : DesktopColors.border
            ScrollView {
                anchors.fill: parent
                TextArea {
                    id: field
                    wrapMode: TextArea.Wrap
                    placeholderText: qsTrId("typeOrPasteHere")
                    placeholderTextColor: DesktopColors.textMuted
                    color: DesktopColors.textStrong
                    font.family: DesktopColors.fontText
                    font.pixelSize: 14
                    padding: 10
                    background: null
                }
            }
        }
        Row {
            width: parent.width
            spacing: 8
            LmDialogButton {
                width: (parent.width - parent.spacing) / 2
                kind: "secondary"
                text: qsTrId("cancel")
                onClicked: dialog.close()
            }
            LmDialogButton {
                objectName: "primaryButton"
                width: (parent.width - parent.spacing) / 2
                kind: "primary"
                enabled: AppState.winSelection.canAddText(field.text)
                text: qsTrId("addText")
                onClicked: { dialog.entered(field.text.trim()); dialog.close() }
            }
        }
    }
}
