import QtQuick
import Lumaro

// Page fill, three accent glows and the grain, behind every routed page.
Item {
    id: root
    property var theme: AppState.theme
    clip: true
    // Drawn once into one texture: three glows and the grain cost a single quad per frame.
    layer.enabled: true

    // A change of theme or accent fades over 200 ms.
    Rectangle {
        anchors.fill: parent
        color: root.theme.pageBackground
        Behavior on color { ColorAnimation { duration: 200 } }
    }
    GlowBlobItem {
        width: 520; height: 520
        x: root.width - width + 180; y: -220
        color: root.theme.primary; centerAlpha: root.theme.blob1Alpha
        Behavior on color { ColorAnimation { duration: 200 } }
    }
    GlowBlobItem {
        width: 560; height: 560
        x: -220; y: root.height - height + 260
        color: root.theme.primary; centerAlpha: root.theme.blob2Alpha
        Behavior on color { ColorAnimation { duration: 200 } }
    }
    GlowBlobItem {
        width: 460; height: 460
        x: -260; y: 220
        color: root.theme.primary; centerAlpha: root.theme.blob3Alpha
        Behavior on color { ColorAnimation { duration: 200 } }
    }
    NoiseItem {
        anchors.fill: parent
        grainOpacity: root.theme.grainOpacity
        dark: root.theme.isDark
    }
}
