import QtQuick
import Qt5Compat.GraphicalEffects
import Lumaro

// The floating glass navigation bar: Local, History, Settings.
Item {
    id: nav
    property Item backdrop
    property int currentIndex: 0
    signal selected(int index)

    width: row.implicitWidth
    height: row.implicitHeight
    onWidthChanged: WinNavMetrics.width = width
    Component.onCompleted: WinNavMetrics.width = width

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
            sourceRect: Qt.rect(nav.x, nav.y, nav.width, nav.height)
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
