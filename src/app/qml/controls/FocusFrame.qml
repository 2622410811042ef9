import QtQuick
import Lumaro

// Where the keyboard is: a ring just outside the item that holds the active focus. It is drawn
// only then, so at rest it costs nothing.
Rectangle {
    readonly property real gap: 3
    anchors.fill: parent
    anchors.margins: -gap
    radius: (parent && parent.radius !== undefined ? parent.radius : 8) + gap
    color: "transparent"
    border.width: 2
    border.color: DesktopColors.accentText
    visible: parent ? parent.activeFocus : false
}
