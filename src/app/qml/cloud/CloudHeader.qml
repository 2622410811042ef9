import QtQuick
import QtQuick.Controls
import Lumaro

// Title bar of the cloud screens: a back control and the screen's title, an optional action.
Item {
    id: header
    property string title
    property string actionText
    signal backClicked()
    signal actionClicked()
    readonly property var theme: AppState.theme
    height: 56

    IconAction {
        id: back
        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 36
        implicitHeight: 36
        iconName: "arrow_back"
        text: qsTrId("goBack")
        onClicked: header.backClicked()
    }
    Text {
        anchors.left: back.right
        anchors.leftMargin: 8
        anchors.right: action.left
        anchors.verticalCenter: parent.verticalCenter
        text: header.title
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        font.family: DesktopColors.fontDisplay
        font.pixelSize: 18
        font.weight: Font.DemiBold
        color: header.theme.displayText
    }
    LmDialogButton {
        id: action
        objectName: "headerAction"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: header.actionText !== ""
        width: visible ? implicitWidth : 0
        text: header.actionText
        onClicked: header.actionClicked()
    }
}
