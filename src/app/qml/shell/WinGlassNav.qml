import QtQuick
import Qt5Compat.GraphicalEffects
import Lumaro

// The floating glass navigation bar: Local, History, Settings.
Item {
    id: nav
    property Item backdrop
    property int currentIndex: 0
    // Nothing under the bar changes that anyone could see (a transfer overlay covers it).
    property bool backdropFrozen: false
    signal selected(int index)

    width: row.implicitWidth
    height: row.implicitHeight
    onWidthChanged: WinNavMetrics.width = width
    Component.onCompleted: WinNavMetrics.width = width

    // The blur is not live: a live source would draw the whole backdrop again on every frame of
    // every animation behind it. It is taken again on scrolling and tab changes (refreshBackdrop)
    // and, at most once a second, after the window drew anything else. A window that draws
    // nothing has nothing new under the bar either, so a still window takes no backdrop at all.
    function refreshBackdrop() {
        later.stop()
        ownFrame = true
        lastTaken = Date.now()
        behind.scheduleUpdate()
    }
    // The next frame is the one that takes the backdrop: it is no news of its own.
    property bool ownFrame: false
    property real lastTaken: 0
    Timer { id: later; onTriggered: nav.refreshBackdrop() }
    Connections {
        target: nav.Window.window
        enabled: nav.visible && !nav.backdropFrozen
        function onAfterAnimating() {
            if (nav.ownFrame) {
                nav.ownFrame = false
                return
            }
            if (later.running) return
            later.interval = Math.max(0, 1000 - (Date.now() - nav.lastTaken))
            later.start()
        }
    }

    // Backdrop blur of whatever lies under the bar, clipped to its pill.
    Item {
        anchors.fill: parent
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle { width: nav.width; height: nav.height; radius: 40 }
        }
        ShaderEffectSource {
            id: behind
            anchors.fill: parent
            sourceItem: nav.backdrop
            sourceRect: nav.backdrop ? Qt.rect(nav.x - nav.backdrop.x, nav.y - nav.backdrop.y, nav.width, nav.height) : Qt.rect(0, 0, 0, 0)
            live: false
            visible: false
        }
        FastBlur {
            anchors.fill: parent
            source: behind
            radius: 24
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 40
        color: "#660A0F1E"
        border.width: 1
        border.color: "#554A6FFF"
    }
    Row {
        id: row
        padding: 6
        spacing: 6
        Repeater {
            model: [
                { icon: "wifi_tethering", label: qsTrId("local") },
                { icon: "history", label: qsTrId("history") },
                { icon: "settings", label: qsTrId("settings") }
            ]
            delegate: WinNavItem {
                required property var modelData
                required property int index
                icon: modelData.icon
                label: modelData.label
                selected: nav.currentIndex === index
                onTapped: nav.selected(index)
            }
        }
    }
}
