import QtQuick
import QtQuick.Controls
import Lumaro

// A confirmation of the local-mode screens, shown while `shown` is true: a title, a question, a
// destructive confirm button and a button that keeps going. Tapping beside it or Escape keeps
// going too.
LmDialogFrame {
    id: dialog
    property bool shown: false
    property string title
    property string body
    property string confirmLabel
    property string keepLabel
    signal confirmed()
    signal dismissed()

    onShownChanged: shown ? open() : close()
    Component.onCompleted: if (shown) open()
    onClosed: if (shown) dismissed()

    preferredWidth: 400
    cardName: "questionCard"

    contentItem: Column {
        width: dialog.availableWidth
        spacing: 14
        Text {
            width: dialog.availableWidth
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: dialog.title
            font.family: DesktopColors.fontMono
            font.pixelSize: 17
            font.weight: Font.Bold
            color: DesktopColors.textStrong
        }
        Text {
            width: dialog.availableWidth
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: dialog.body
            font.family: DesktopColors.fontUi
            font.pixelSize: 13
            color: DesktopColors.textSecondary
        }
        Item { width: 1; height: 2 }
        Row {
            width: dialog.availableWidth
            spacing: 8
            LmDialogButton {
                objectName: "keepButton"
                width: (dialog.availableWidth - 8) / 2
                kind: "secondary"
                text: dialog.keepLabel
                onClicked: dialog.dismissed()
            }
            LmDialogButton {
                objectName: "primaryButton"
                width: (dialog.availableWidth - 8) / 2
                kind: "destructive"
                text: dialog.confirmLabel
                onClicked: dialog.confirmed()
            }
        }
    }
}
