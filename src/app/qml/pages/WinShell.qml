import QtQuick
import Lumaro

// The desktop shell. Its tabs arrive with the sending, receiving, history and settings screens;
// until then this page names the tab that the route asked for.
Item {
    readonly property int tab: AppState.router.current.shellTab
    Column {
        anchors.centerIn: parent
        spacing: 10
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: AppState.router.current.location
            font.family: DesktopColors.fontDisplay
            font.pixelSize: 22
            font.weight: Font.Bold
            color: DesktopColors.textStrong
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: AppState.deviceName.name
            font.family: DesktopColors.fontMono
            font.pixelSize: 14
            color: DesktopColors.textSecondary
        }
    }
}
