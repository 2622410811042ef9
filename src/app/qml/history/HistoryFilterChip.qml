import QtQuick
import Lumaro

// One direction filter; accent while it is the current one.
Item {
    id: chip
    property string icon
    property string label
    property bool current: false
    signal tapped()

    implicitWidth: content.implicitWidth + 32
    implicitHeight: content.implicitHeight + 16

    readonly property color tint: current ? DesktopColors.accent : DesktopColors.textSecondary

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: chip.current ? DesktopColors.withAlpha(DesktopColors.accent, 0x29 / 255) : DesktopColors.card
        border.width: 1
        border.color: chip.current ? DesktopColors.withAlpha(DesktopColors.accent, 0x55 / 255) : DesktopColors.border
        Behavior on color { ColorAnimation { duration: 140 } }
        Behavior on border.color { ColorAnimation { duration: 140 } }
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 6
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: chip.icon
            size: 15
            color: chip.tint
            Behavior on color { ColorAnimation { duration: 140 } }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.label
            font.family: DesktopColors.fontText
            font.pixelSize: 13
            font.weight: Font.Medium
            color: chip.tint
            Behavior on color { ColorAnimation { duration: 140 } }
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: chip.tapped() }
}
