import QtQuick
import QtQuick.Controls
import Lumaro

// Frame of the routes outside the desktop shell: a back bar and the page, at most 700 wide.
Item {
    id: frame
    readonly property var route: AppState.router.current
    readonly property var theme: AppState.theme

    Keys.onEscapePressed: AppState.router.back()
    Keys.onBackPressed: AppState.router.back()
    focus: true

    Item {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        height: 56
        ToolButton {
            id: backButton
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            contentItem: Icon { name: "arrow_back"; size: 22; color: frame.theme.backIcon }
            background: Item {}
            ToolTip.visible: hovered
            ToolTip.text: "Back"
            onClicked: AppState.router.back()
        }
    }
    Loader {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(700, parent.width)
        source: frame.route.page
    }
}
