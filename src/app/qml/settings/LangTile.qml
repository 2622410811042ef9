import QtQuick
import Lumaro

// One language of the picker, in its own name; the current one highlighted with a check mark.
Rectangle {
    id: tile
    required property string code
    required property string name
    required property bool current
    signal picked(string code)

    height: 44
    radius: 10
    color: current ? DesktopColors.accentSoft : (area.containsMouse ? DesktopColors.cardRaised : "transparent")
    border.width: current ? 1 : 0
    border.color: DesktopColors.accentBorder
    Behavior on color { ColorAnimation { duration: 120 } }

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.right: check.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: tile.name
        // Right-to-left names keep the list's left edge.
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        font.family: DesktopColors.fontText
        font.pixelSize: 14
        font.weight: tile.current ? Font.DemiBold : Font.Normal
        color: tile.current ? DesktopColors.accentText : DesktopColors.textStrong
    }
    Icon {
        id: check
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: tile.current
        name: "check_circle"
        size: 18
        color: DesktopColors.accent
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.picked(tile.code)
    }
}
