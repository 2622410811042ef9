import QtQuick
import QtQuick.Controls
import Lumaro

Item {
    readonly property var theme: AppState.theme
    Column {
        anchors.centerIn: parent
        spacing: 12
        width: parent.width - 48
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "link_off"
            size: 36
            color: theme.bodyText
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Page not found"
            font.family: DesktopColors.fontText
            font.pixelSize: 16
            font.weight: Font.Medium
            color: theme.displayText
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            text: AppState.router.current.location
            font.family: DesktopColors.fontText
            font.pixelSize: 14
            color: theme.bodyText
        }
        Item { width: 1; height: 4 }
        LmDialogButton {
            objectName: "primaryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            kind: "primary"
            iconName: "home"
            text: "Go Home"
            onClicked: AppState.router.go("/home")
        }
    }
}
