import QtQuick
import Lumaro

// A device's initials in a circle of its colour: the same drawing for a device on every screen.
Rectangle {
    id: avatar
    property string name
    property int colorIndex: 0
    property real size: 40
    readonly property color tint: DesktopColors.deviceColor(colorIndex)
    width: size
    height: size
    radius: size / 2
    color: DesktopColors.withAlpha(tint, 0.18)
    border.width: size >= 64 ? 2 : 1.5
    border.color: DesktopColors.withAlpha(tint, 0.7)
    Text {
        anchors.centerIn: parent
        text: TransferVisuals.initials(avatar.name !== "" ? avatar.name : "PC")
        font.family: DesktopColors.fontDisplay
        font.pixelSize: Math.round(avatar.size * 0.33)
        font.weight: Font.Bold
        color: avatar.tint
    }
}
