import QtQuick
import Lumaro

// One figure of a transfer summary: value over label.
Rectangle {
    property string value
    property string label
    property color tint: DesktopColors.textStrong
    implicitHeight: 62
    radius: 12
    color: DesktopColors.pageBackground
    border.width: 1
    border.color: DesktopColors.border
    Column {
        anchors.centerIn: parent
        spacing: 3
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: parent.parent.value
            font.family: DesktopColors.fontMono
            font.pixelSize: 15
            font.weight: Font.Bold
            color: parent.parent.tint
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: parent.parent.label
            font.family: DesktopColors.fontText
            font.pixelSize: 11
            color: DesktopColors.textMuted
        }
    }
}
