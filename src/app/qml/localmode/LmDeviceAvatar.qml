import QtQuick
import Lumaro

// A device's initials in a circle of its colour.
Rectangle {
    id: avatar
    property string name
    property int colorIndex: 0
    property real size: 48
    readonly property color tint: DesktopColors.deviceColor(colorIndex)
    width: size
    height: size
    radius: size / 2
    color: DesktopColors.withAlpha(tint, 0.18)
    border.width: 1.5
    border.color: DesktopColors.withAlpha(tint, 0.7)
    Text {
        anchors.centerIn: parent
        text: LocalSendRules.initials(avatar.name)
        font.family: DesktopColors.fontDisplay
        font.pixelSize: avatar.size * 0.34
        font.weight: Font.Bold
        color: avatar.tint
    }
}
