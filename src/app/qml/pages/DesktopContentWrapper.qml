import QtQuick
import QtQuick.Controls
import Lumaro

// Frame of the routes outside the desktop shell: a back bar and the page, at most 700 wide.
Item {
    id: frame
    readonly property var route: AppState.router.current
    readonly property var theme: AppState.theme

    // A page that must not be left mid-way (a running send) answers interceptBack() with true and
    // asks its own question instead.
    function leave() {
        const page = pageLoader.item
        if (page && typeof page.interceptBack === "function" && page.interceptBack()) return
        AppState.router.back()
    }

    Keys.onEscapePressed: leave()
    Keys.onBackPressed: leave()
    focus: true

    // A page whose header has its own way back (it says so with `hasOwnBack`) gets no second one.
    readonly property bool pageHasBack: pageLoader.item !== null && pageLoader.item.hasOwnBack === true
    Item {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        height: frame.pageHasBack ? 16 : 56
        IconAction {
            id: backButton
            visible: !frame.pageHasBack
            objectName: "frameBack"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 36
            implicitHeight: 36
            iconName: "arrow_back"
            text: qsTrId("goBack")
            onClicked: frame.leave()
        }
    }
    Loader {
        id: pageLoader
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(700, parent.width)
        source: frame.route.page
    }
}
