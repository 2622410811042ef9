import QtQuick
import Lumaro

// A square icon button of the history header: idle, hovered, or active (accent).
Item {
    id: btn
    property string icon
    property bool active: false
    // What it does, for the tooltip and screen readers.
    property string label
    signal tapped()

    width: 40
    height: 40
    readonly property real radius: 12

    activeFocusOnTab: true
    Keys.onPressed: (event) => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space) return
        event.accepted = true
        btn.tapped()
    }
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.focusable: true
    Accessible.onPressAction: btn.tapped()
    LmToolTip { visible: (hover.hovered || btn.activeFocus) && btn.label !== ""; text: btn.label }
    FocusFrame {}

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: btn.active ? DesktopColors.withAlpha(DesktopColors.accent, 0x29 / 255)
                          : hover.hovered ? DesktopColors.card : "transparent"
        border.width: btn.active ? 1 : 0
        border.color: DesktopColors.withAlpha(DesktopColors.accent, 0x55 / 255)
        Behavior on color { ColorAnimation { duration: 150 } }
    }
    Icon {
        anchors.centerIn: parent
        name: btn.icon
        size: 20
        color: btn.active ? DesktopColors.accent : DesktopColors.textSecondary
        Behavior on color { ColorAnimation { duration: 150 } }
    }
    TapHandler { onTapped: btn.tapped() }
}
