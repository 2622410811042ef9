import QtQuick
import Lumaro

// "/room/:code": shared rooms are not offered yet; the screen says so and leads home.
Item {
    id: screen
    objectName: "roomScreen"
    readonly property var theme: AppState.theme
    Keys.onEscapePressed: AppState.router.go("/home")
    focus: true

    CloudHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTrId("cloudTransferRoom")
        onBackClicked: AppState.router.go("/home")
    }
    Column {
        anchors.centerIn: parent
        width: Math.min(480, parent.width - 48)
        spacing: 14
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "groups"
            size: 52
            color: screen.theme.primary
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("cloudTransferRooms")
            font.family: DesktopColors.fontDisplay
            font.pixelSize: 22
            font.weight: Font.DemiBold
            color: screen.theme.displayText
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("cloudRoomsComingSoon")
            font.family: DesktopColors.fontText
            font.pixelSize: 15
            color: screen.theme.bodyText
        }
        LmDialogButton {
            objectName: "goBackButton"
            anchors.horizontalCenter: parent.horizontalCenter
            kind: "primary"
            text: qsTrId("goBack")
            onClicked: AppState.router.go("/home")
        }
    }
}
