import QtQuick
import Lumaro

// Page fill, three accent glows and the grain, behind every routed page.
Item {
    id: root
    property var theme: AppState.theme
    clip: true

    Rectangle { anchors.fill: parent; color: root.theme.pageBackground }
    GlowBlobItem {
        width: 520; height: 520
        x: root.width - width + 180; y: -220
        color: root.theme.primary; centerAlpha: root.theme.blob1Alpha
    }
    GlowBlobItem {
        width: 560; height: 560
        x: -220; y: root.height - height + 260
        color: root.theme.primary; centerAlpha: root.theme.blob2Alpha
    }
    GlowBlobItem {
        width: 460; height: 460
        x: -260; y: 220
        color: root.theme.primary; centerAlpha: root.theme.blob3Alpha
    }
    NoiseItem {
        anchors.fill: parent
        grainOpacity: root.theme.grainOpacity
        dark: root.theme.isDark
    }
}
