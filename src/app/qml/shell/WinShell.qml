import QtQuick
import QtQuick.Layouts
import Lumaro

// The desktop shell: three tabs kept alive side by side, under the floating navigation bar.
Item {
    id: shell
    property int index: Math.max(0, Math.min(2, AppState.router.current.shellTab))

    Rectangle { anchors.fill: parent; color: DesktopColors.pageBackground }

    StackLayout {
        id: tabs
        anchors.fill: parent
        currentIndex: shell.index
        WinLocalScreen {}
        WinHistoryScreen {}
        WinSettingsScreen {}
    }

    WinGlassNav {
        id: nav
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        backdrop: tabs
        currentIndex: shell.index
        onSelected: (i) => shell.index = i
    }

    Component.onCompleted: ShellServices.shellCreated()
    Component.onDestruction: ShellServices.shellDisposed()
}
