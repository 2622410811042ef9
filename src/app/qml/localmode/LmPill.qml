import QtQuick
import Lumaro

// A small rounded label in a tint.
Rectangle {
    id: pill
    property string text
    property color tint: DesktopColors.online
    implicitWidth: label.implicitWidth + 14
    implicitHeight: 20
    radius: 10
    color: DesktopColors.withAlpha(tint, 0.14)
    border.width: 1
    border.color: DesktopColors.withAlpha(tint, 0.35)
    Text {
        id: label
        anchors.centerIn: parent
        text: pill.text
        font.family: DesktopColors.fontText
        font.pixelSize: 10
        font.weight: Font.Bold
        font.letterSpacing: 0.6 * DesktopColors.tracking
        color: pill.tint
    }
}
