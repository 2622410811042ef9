import QtQuick
import Lumaro

// Frame shared by the rows of a settings section: icon tile, label and a trailing slot, with the
// divider above every row but the first and the hover fill clipped to the panel's corners.
Item {
    id: row
    property string icon
    property string label
    property bool destructive: false
    property bool clickable: false
    property bool hoverable: clickable
    default property alias trailing: trailingSlot.data
    signal clicked()

    readonly property bool first: Positioner.isFirstItem
    readonly property bool last: Positioner.isLastItem
    readonly property bool hovered: area.containsMouse && row.hoverable
    readonly property color tone: destructive ? DesktopColors.destructive : DesktopColors.accent

    width: parent ? parent.width : 0
    implicitHeight: 60 + AppState.theme.densityOffset // 56 at the default density

    // The keyboard reaches a row that does something with Tab and presses it with Enter or Space;
    // a screen reader hears its label.
    activeFocusOnTab: clickable
    Keys.onPressed: (event) => {
        if (!row.clickable) return
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space) return
        event.accepted = true
        row.clicked()
    }
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.focusable: clickable
    Accessible.onPressAction: if (row.clickable) row.clicked()

    // Hover fill: rounded only where the row meets the panel's rounded edge.
    Item {
        anchors.fill: parent
        anchors.margins: 1
        opacity: row.hovered ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 140 } }
        Rectangle {
            anchors.fill: parent
            radius: (row.first || row.last) ? 15 : 0
            color: DesktopColors.cardRaised
        }
        Rectangle {
            visible: row.first !== row.last
            anchors.left: parent.left
            anchors.right: parent.right
            height: parent.height / 2
            y: row.first ? parent.height / 2 : 0
            color: DesktopColors.cardRaised
        }
    }

    Rectangle {
        visible: !row.first
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 64
        height: 1
        color: DesktopColors.border
    }

    Rectangle {
        id: tile
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 34
        height: 34
        radius: 10
        color: DesktopColors.withAlpha(row.tone, 0.12)
        Icon {
            anchors.centerIn: parent
            name: row.icon
            size: 18
            color: row.tone
        }
    }

    Text {
        id: labelText
        horizontalAlignment: Text.AlignLeft
        anchors.left: tile.right
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, row.width - 64 - 16 - trailingSlot.width - 16)
        text: row.label
        elide: Text.ElideRight
        font.family: DesktopColors.fontText
        font.pixelSize: 14
        font.weight: Font.Medium
        color: row.destructive ? DesktopColors.destructive : DesktopColors.textStrong
    }

    Item {
        id: trailingSlot
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }

    // Inside the row: the panel around it clips anything outside.
    FocusFrame { inside: true }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: row.hoverable
        enabled: row.clickable
        cursorShape: row.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: row.clicked()
    }
}
