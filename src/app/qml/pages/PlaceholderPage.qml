import QtQuick
import Lumaro

// Stands in for a screen that is not part of this build yet; names the route it serves.
Item {
    readonly property var theme: AppState.theme
    Column {
        anchors.centerIn: parent
        spacing: 10
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "construction"
            size: 36
            color: theme.bodyText
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Not available in this build"
            font.family: DesktopColors.fontDisplay
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: theme.displayText
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: AppState.router.current.pattern
            font.family: DesktopColors.fontMono
            font.pixelSize: 14
            color: theme.bodyText
        }
    }
}
