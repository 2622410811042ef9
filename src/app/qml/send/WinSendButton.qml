import QtQuick
import QtQuick.Controls
import Lumaro

// The send button in its four looks, and the grey line under it.
Column {
    id: root
    required property var look     // SendButtonLook
    signal send()
    spacing: 8

    Rectangle {
        id: button
        objectName: "sendButton"
        // The keyboard reaches it with Tab and presses it with Enter or Space, and a screen reader
        // names it.
        activeFocusOnTab: true
        Keys.onPressed: (event) => {
            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space) return
            event.accepted = true
            if (root.look.tappable) root.send()
        }
        Accessible.role: Accessible.Button
        Accessible.name: label.text
        Accessible.onPressAction: if (root.look.tappable) root.send()
        width: parent.width
        height: 52
        radius: 14
        readonly property color fill: root.look.styleReady ? DesktopColors.accent
                                   : (root.look.styleBusy ? "#334A6FFF" : (root.look.styleDimmed ? "#1F4A6FFF" : DesktopColors.card))
        color: area.containsMouse && root.look.tappable ? Qt.lighter(fill, 1.08) : fill
        border.width: root.look.styleGrey ? 1 : 0
        border.color: DesktopColors.border
        Behavior on color { ColorAnimation { duration: 160 } }

        Row {
            anchors.centerIn: parent
            spacing: 10
            BusyIndicator {
                visible: root.look.busy
                running: visible
                width: 18; height: 18
                anchors.verticalCenter: parent.verticalCenter
            }
            Icon {
                visible: !root.look.busy
                name: "send"
                size: 18
                anchors.verticalCenter: parent.verticalCenter
                color: root.look.styleReady ? "white" : (root.look.styleDimmed ? "#994A6FFF" : DesktopColors.textMuted)
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: root.look.labelArg !== "" ? qsTrId(root.look.labelKey).arg(root.look.labelArg) : qsTrId(root.look.labelKey)
                font.family: DesktopColors.fontText
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: root.look.styleReady ? "white" : (root.look.styleGrey ? DesktopColors.textMuted : DesktopColors.textSecondary)
            }
        }
        FocusFrame {}
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            enabled: root.look.tappable
            cursorShape: root.look.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: root.send()
        }
    }
    Text {
        visible: root.look.hintKey !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.look.hintKey !== "" ? qsTrId(root.look.hintKey) : ""
        font.family: DesktopColors.fontText
        font.pixelSize: 12
        color: DesktopColors.textMuted
    }
}
