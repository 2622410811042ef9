import QtQuick
import QtQuick.Controls
import Lumaro

// A small square button that is only an icon: its name is said by the tooltip and to screen
// readers, and it takes keyboard focus like any button.
AbstractButton {
    id: b
    property string iconName
    property color tint: DesktopColors.textSecondary
    implicitWidth: 30
    implicitHeight: 30
    readonly property real radius: 8
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
    LmToolTip {
        visible: (b.hovered || b.visualFocus) && b.text !== ""
        text: b.text
    }
    contentItem: Icon {
        name: b.iconName
        size: 17
        color: b.hovered || b.visualFocus ? DesktopColors.accent : b.tint
    }
    background: Rectangle {
        radius: 8
        color: b.hovered ? DesktopColors.withAlpha(DesktopColors.accent, 0.14) : "transparent"
    }
    FocusFrame {}
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
