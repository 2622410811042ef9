import QtQuick
import Lumaro

// Search by name or device; takes focus whenever it is shown.
Rectangle {
    id: field
    property string text
    signal edited(string text)

    implicitHeight: 48 + AppState.theme.densityOffset // 44 at the default density
    radius: 12
    color: DesktopColors.card
    border.width: input.activeFocus ? 1.5 : 1
    border.color: input.activeFocus ? DesktopColors.withAlpha(DesktopColors.accent, 0x55 / 255) : DesktopColors.border

    // Later, so that the tap which opened the field does not take the focus back.
    onVisibleChanged: if (visible) Qt.callLater(() => input.forceActiveFocus())

    Icon {
        id: searchIcon
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        name: "search"
        size: 18
        color: DesktopColors.textMuted
    }

    TextInput {
        id: input
        horizontalAlignment: Text.AlignLeft
        anchors.left: searchIcon.right
        anchors.leftMargin: 10
        anchors.right: clear.visible ? clear.left : parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: field.text
        onTextEdited: field.edited(text)
        clip: true
        selectByMouse: true
        font.family: DesktopColors.fontText
        font.pixelSize: 14
        color: DesktopColors.textStrong
        selectionColor: DesktopColors.withAlpha(DesktopColors.accent, 0.4)
        selectedTextColor: DesktopColors.textStrong
        cursorDelegate: Rectangle {
            width: 1.5
            color: DesktopColors.accent
            visible: input.cursorVisible
        }

        Text {
            horizontalAlignment: Text.AlignLeft
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            visible: input.text.length === 0
            elide: Text.ElideRight
            text: qsTrId("searchByName")
            font: input.font
            color: DesktopColors.textMuted
        }
    }

    Icon {
        id: clear
        visible: input.text.length > 0
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        name: "close"
        size: 16
        color: DesktopColors.textMuted
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        TapHandler {
            onTapped: {
                field.edited("")
                input.forceActiveFocus()
            }
        }
    }
}
