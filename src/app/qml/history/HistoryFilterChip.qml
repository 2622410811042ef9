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
    readonly property real radius: 20

    // Tab reaches it, Enter or Space picks it; a screen reader hears a page tab, selected when current.
    activeFocusOnTab: true
    Keys.onPressed: (event) => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space) return
        event.accepted = true
        chip.tapped()
    }
    Accessible.role: Accessible.PageTab
    Accessible.name: label
    Accessible.selected: current
    Accessible.focusable: true
    Accessible.onPressAction: chip.tapped()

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
    FocusFrame {}
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: chip.tapped() }
}
