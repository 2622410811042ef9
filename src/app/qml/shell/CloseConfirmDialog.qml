import QtQuick
import QtQuick.Controls
import Lumaro

// Asks before the window closes: minimise to the tray, or quit.
LmDialogFrame {
    id: dialog
    objectName: "closeDialog"
    readonly property var theme: AppState.theme
    property string result: ""

    function ask(minimizeToTray) {
        model.minimizeOnOpen = minimizeToTray
        model.dontAsk = false
        result = ""
        open()
    }

    preferredWidth: 380
    onClosed: WindowCloseController.onDialogResult(result)

    CloseConfirmModel { id: model }

    contentItem: Column {
        spacing: 14
        Text {
            text: model.title
            font.family: DesktopColors.fontMono
            font.pixelSize: 16
            font.weight: Font.Bold
            color: dialog.theme.strongText
        }
        Text {
            horizontalAlignment: Text.AlignLeft
            width: parent.width
            wrapMode: Text.Wrap
            text: model.body
            font.family: DesktopColors.fontUi
            font.pixelSize: 13
            color: dialog.theme.secondaryText
        }
        SwitchRow {
            visible: model.showMinimizeRow
            width: parent.width
            text: "Minimize to tray instead of closing"
            checked: model.minimize
            onToggled: (on) => model.minimize = on
        }
        SwitchRow {
            width: parent.width
            text: "Don't ask again"
            checked: model.dontAsk
            onToggled: (on) => model.dontAsk = on
        }
        Text {
            horizontalAlignment: Text.AlignLeft
            visible: model.dontAsk
            width: parent.width
            wrapMode: Text.Wrap
            text: model.dontAskHint
            font.family: DesktopColors.fontUi
            font.pixelSize: 11
            font.italic: true
            color: Qt.rgba(dialog.theme.secondaryText.r, dialog.theme.secondaryText.g, dialog.theme.secondaryText.b, 0.5)
        }
        Item { width: 1; height: 2 }
        Row {
            width: parent.width
            spacing: 8
            LmDialogButton {
                width: (parent.width - parent.spacing) / 2
                kind: "secondary"
                text: "Cancel"
                onClicked: { dialog.result = "cancel"; dialog.close() }
            }
            LmDialogButton {
                objectName: "primaryButton"
                width: (parent.width - parent.spacing) / 2
                kind: model.confirmDestructive ? "destructive" : "primary"
                text: model.confirmLabel
                onClicked: { dialog.result = model.confirm(); dialog.close() }
            }
        }
    }

    component SwitchRow: Item {
        id: row
        property alias text: label.text
        property bool checked: false
        signal toggled(bool on)
        implicitHeight: 32
        Switch {
            id: sw
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            scale: 0.7
            checked: row.checked
            onToggled: row.toggled(checked)
            indicator: Rectangle {
                implicitWidth: 44; implicitHeight: 24; radius: 12
                x: sw.leftPadding; y: (sw.height - height) / 2
                color: sw.checked ? dialog.theme.primary : "transparent"
                border.width: sw.checked ? 0 : 2
                border.color: dialog.theme.secondaryText
                Rectangle {
                    width: 16; height: 16; radius: 8
                    y: 4
                    x: sw.checked ? parent.width - width - 4 : 4
                    color: sw.checked ? "white" : dialog.theme.secondaryText
                    Behavior on x { NumberAnimation { duration: 120 } }
                }
            }
        }
        Text {
            id: label
            horizontalAlignment: Text.AlignLeft
            anchors.left: sw.right
            anchors.leftMargin: 0
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.Wrap
            font.family: DesktopColors.fontUi
            font.pixelSize: 12
            color: dialog.theme.strongText
        }
        // The whole row toggles, not only its label; the switch itself stays on top.
        MouseArea {
            anchors.fill: parent
            z: -1
            cursorShape: Qt.PointingHandCursor
            onClicked: row.toggled(!row.checked)
        }
    }
}
