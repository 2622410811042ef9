import QtQuick
import Lumaro

Item {
    id: item
    property string icon
    property string label
    property bool selected: false
    signal tapped()
    // The keyboard reaches it with Tab and presses it with Enter or Space, and a screen reader
    // names it.
    activeFocusOnTab: true
    Keys.onPressed: (event) => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space) return
        event.accepted = true
        item.tapped()
    }
    Accessible.role: Accessible.PageTab
    Accessible.name: item.label
    Accessible.onPressAction: item.tapped()
    Accessible.selected: selected

    implicitWidth: content.implicitWidth + 40
    implicitHeight: content.implicitHeight + 16

    readonly property bool hovered: area.containsMouse

    Rectangle {
        anchors.fill: parent
        radius: 32
        color: item.selected ? DesktopColors.accent : (item.hovered ? "#174A6FFF" : "transparent")
        Behavior on color { ColorAnimation { duration: 160 } }
    }
    Column {
        id: content
        anchors.centerIn: parent
        spacing: 2
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: item.icon
            size: 18
            color: item.selected ? DesktopColors.pageBackground : (item.hovered ? DesktopColors.accent : DesktopColors.textSecondary)
            Behavior on color { ColorAnimation { duration: 160 } }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: item.label
            font.family: DesktopColors.fontText
            font.pixelSize: 11
            font.weight: item.selected ? Font.Bold : Font.Medium
            color: item.selected ? DesktopColors.pageBackground : (item.hovered ? DesktopColors.textStrong : DesktopColors.textSecondary)
            Behavior on color { ColorAnimation { duration: 160 } }
        }
    }
    FocusFrame { radius: 32 + gap }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: item.tapped()
    }
}
