import QtQuick
import Lumaro

// One of the three kind tiles: icon in a rounded square, title and subtitle in the kind's colour.
Rectangle {
    id: card
    property string icon
    property string title
    property string subtitle
    property color tint
    signal tapped()
    // The keyboard reaches it with Tab and presses it with Enter or Space, and a screen reader
    // names it.
    activeFocusOnTab: true
    Keys.onPressed: (event) => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space) return
        event.accepted = true
        card.tapped()
    }
    Accessible.role: Accessible.Button
    Accessible.name: card.title
    Accessible.onPressAction: card.tapped()

    readonly property bool hovered: area.containsMouse
    implicitHeight: 88
    radius: 16
    color: hovered ? Qt.rgba(tint.r, tint.g, tint.b, 0.07) : DesktopColors.card
    border.width: hovered ? 1.5 : 1
    border.color: hovered ? Qt.rgba(tint.r, tint.g, tint.b, 0.55) : Qt.rgba(tint.r, tint.g, tint.b, 0.22)
    Behavior on color { ColorAnimation { duration: 160 } }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14
        Rectangle {
            width: 44; height: 44; radius: 12
            color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.14)
            Icon { anchors.centerIn: parent; name: card.icon; size: 22; color: card.tint }
        }
        Column {
            width: parent.width - 58
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            Text {
                horizontalAlignment: Text.AlignLeft
                width: parent.width
                text: card.title
                elide: Text.ElideRight
                font.family: DesktopColors.fontDisplay
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: DesktopColors.textStrong
            }
            Text {
                horizontalAlignment: Text.AlignLeft
                width: parent.width
                text: card.subtitle
                elide: Text.ElideRight
                font.family: DesktopColors.fontText
                font.pixelSize: 12
                color: DesktopColors.textSecondary
            }
        }
    }
    FocusFrame {}
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: card.tapped()
    }
}
