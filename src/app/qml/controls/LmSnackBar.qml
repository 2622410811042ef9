import QtQuick
import QtQuick.Controls
import Lumaro

// Floating snack bar of the routed pages: one at a time, bottom of the window.
Item {
    id: root
    property var theme: AppState.theme
    property string message
    property string actionLabel
    signal actionTriggered()

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: 16
    height: card.height
    visible: opacity > 0
    opacity: 0
    Behavior on opacity { NumberAnimation { duration: 150 } }

    function show(text, action, durationMs) {
        message = text
        actionLabel = action || ""
        opacity = 1
        timer.interval = durationMs > 0 ? durationMs : 3000
        if (actionLabel.length === 0) timer.restart(); else timer.stop()
    }
    function dismiss() { timer.stop(); opacity = 0 }

    Timer { id: timer; onTriggered: root.dismiss() }

    Rectangle {
        id: card
        width: parent.width
        height: Math.max(48, row.implicitHeight + 24)
        radius: 12
        color: root.theme.snackBackground
        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16
            anchors.rightMargin: 8
            spacing: 8
            Text {
                horizontalAlignment: Text.AlignLeft
                width: parent.width - (actionButton.visible ? actionButton.width + 8 : 0)
                anchors.verticalCenter: parent.verticalCenter
                text: root.message
                font.family: DesktopColors.fontUi
                font.pixelSize: 13
                maximumLineCount: 3
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                color: root.theme.isDark ? "white" : "black"
            }
            Button {
                id: actionButton
                visible: root.actionLabel.length > 0
                text: root.actionLabel
                flat: true
                onClicked: { root.dismiss(); root.actionTriggered() }
            }
        }
    }
}
