import QtQuick
import QtQuick.Controls
import Lumaro

// Asks for a text to send; yields it trimmed through `entered`, nothing when closed.
Popup {
    id: dialog
    signal entered(string text)

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 480
    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    padding: 20
    onOpened: { field.text = ""; field.forceActiveFocus() }

    Overlay.modal: Rectangle { color: DesktopColors.backdrop }
    background: Rectangle {
        radius: 18
        color: DesktopColors.card
        border.width: 1
        border.color: DesktopColors.border
    }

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
            Icon {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "close"
                size: 20
                color: closeArea.containsMouse ? DesktopColors.textStrong : DesktopColors.textMuted
                MouseArea { id: closeArea; anchors.fill: parent; anchors.margins: -6; hoverEnabled: true; cursorShape: Qt.PointingHandCursor; onClicked: dialog.close() }
            }
        }
        Rectangle {
            width: parent.width
            // four to six lines, scrolling beyond
            height: Math.min(Math.max(field.implicitHeight, 4 * 20 + 20), 6 * 20 + 20)
            radius: 12
            color: DesktopColors.pageBackground
            border.width: 1
            border.color: field.activeFocus ? DesktopColors.kindText : DesktopColors.border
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
            anchors.right: parent.right
            spacing: 10
            Button {
                id: cancelButton
                text: qsTrId("cancel")
                flat: true
                onClicked: dialog.close()
                contentItem: Text {
                    text: cancelButton.text
                    font.family: DesktopColors.fontText
                    font.pixelSize: 13
                    color: DesktopColors.textSecondary
                }
                background: Rectangle { radius: 10; color: cancelButton.hovered ? "#14FFFFFF" : "transparent" }
            }
            Button {
                id: addButton
                readonly property bool usable: AppState.winSelection.canAddText(field.text)
                enabled: usable
                text: qsTrId("addText")
                onClicked: { dialog.entered(field.text.trim()); dialog.close() }
                contentItem: Text {
                    text: addButton.text
                    font.family: DesktopColors.fontText
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: addButton.usable ? DesktopColors.textStrong : DesktopColors.textMuted
                }
                background: Rectangle {
                    radius: 10
                    color: addButton.usable ? DesktopColors.kindText : "#1A4A9EFF"
                }
            }
        }
    }
}
