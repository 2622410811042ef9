import QtQuick
import Lumaro

// Where the keyboard is: a ring just outside the item that holds the active focus. It is drawn
// only then, so at rest it costs nothing.
Rectangle {
    readonly property real gap: 3
    // Drawn just inside the item, where a clipping panel around it would cut a ring outside.
    property bool inside: false
    anchors.fill: parent
    anchors.margins: inside ? gap : -gap
    radius: Math.max(4, (parent && parent.radius !== undefined ? parent.radius : 8) + (inside ? -gap : gap))
    color: "transparent"
    border.width: 2
    border.color: DesktopColors.accentText
    visible: parent ? (parent.visualFocus !== undefined ? parent.visualFocus : parent.activeFocus) : false
}
