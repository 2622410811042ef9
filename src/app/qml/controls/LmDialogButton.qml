import QtQuick
import QtQuick.Controls
import Lumaro

// A button of the desktop dialogs. Both buttons of a confirmation have the same height and a
// visible edge: "secondary" is outlined in the secondary text colour, "destructive" red on a faint
// red fill, "primary" filled with the accent (or `tint`).
AbstractButton {
    id: b
    property string kind: "secondary"
    property color tint: kind === "destructive" ? DesktopColors.destructive
                       : kind === "primary" ? AppState.theme.primary : DesktopColors.textSecondary
    property string iconName
    readonly property bool filled: kind === "primary"

    implicitHeight: 46 + AppState.theme.densityOffset
    implicitWidth: Math.max(96, row.implicitWidth + 32)
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: b.text
                font.family: DesktopColors.fontText
                font.pixelSize: 14
                font.weight: b.filled || b.kind === "destructive" ? Font.Bold : Font.DemiBold
                color: b.filled ? "white" : b.tint
            }
            Icon {
                visible: b.iconName.length > 0
                anchors.verticalCenter: parent.verticalCenter
                name: b.iconName
                size: 18
                color: b.filled ? "white" : b.tint
            }
        }
    }
    background: Rectangle {
        radius: 12
        color: b.filled ? (b.hovered ? Qt.lighter(b.tint, 1.12) : b.tint)
                        : DesktopColors.withAlpha(b.tint, b.hovered ? 0.16 : 0.07)
        border.width: b.filled ? 0 : 1
        border.color: DesktopColors.withAlpha(b.tint, b.hovered ? 0.6 : 0.35)
        Behavior on color { ColorAnimation { duration: 150 } }
    }
    readonly property real radius: 12
    FocusFrame {}
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
