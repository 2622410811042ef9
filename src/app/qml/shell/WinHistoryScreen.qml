import QtQuick
import Lumaro

// Tab of the desktop shell; its screen arrives with its own feature.
Item {
    Text {
        anchors.centerIn: parent
        text: "WinHistoryScreen"
        font.family: DesktopColors.fontDisplay
        font.pixelSize: 20
        color: DesktopColors.textSecondary
    }
}
