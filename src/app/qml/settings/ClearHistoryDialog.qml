import QtQuick
import QtQuick.Controls
import Lumaro

// Confirms clearing the local history; only "Clear" answers yes.
LmDialogFrame {
    id: dialog
    signal confirmed()
    preferredWidth: 380

    contentItem: Column {
        spacing: 14
        Text {
            text: qsTrId("clearHistoryTitle")
            font.family: DesktopColors.fontDisplay
            font.pixelSize: 18
            font.weight: Font.Bold
            color: DesktopColors.textStrong
        }
        Text {
            horizontalAlignment: Text.AlignLeft
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTrId("clearHistoryDesc")
            font.family: DesktopColors.fontUi
            font.pixelSize: 13
            color: DesktopColors.textSecondary
        }
        Item { width: 1; height: 2 }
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
                objectName: "clearConfirmButton"
                width: (parent.width - parent.spacing) / 2
                kind: "destructive"
                text: qsTrId("clear")
                onClicked: {
                    dialog.close()
                    dialog.confirmed()
                }
            }
        }
    }
}
