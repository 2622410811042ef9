import QtQuick
import Lumaro

// A two-second burst of confetti over the whole screen; play() starts it after the next frame.
Item {
    id: confetti
    anchors.fill: parent
    enabled: false
    property bool running: false
    readonly property var colors: ["#4A6FFF", "#10B981", "#F59E0B", "#EF4444", "#A855F7", "#EA4899"]

    function play() {
        if (AppState.reduceMotionOn) return
        Qt.callLater(function() { confetti.running = false; confetti.running = true; burst.restart() })
    }

    NumberAnimation {
        id: burst
        target: confetti
        property: "t"
        from: 0; to: 1
        duration: 2000
        onFinished: confetti.running = false
    }
    property real t: 0

    Repeater {
        model: confetti.running ? 48 : 0
        Rectangle {
            required property int index
            readonly property real seed: (index * 7919 % 97) / 97
            readonly property real drift: ((index * 104729 % 89) / 89 - 0.5) * confetti.width * 0.5
            width: 6 + (index % 3) * 2
            height: width * 0.5
            radius: 1
            color: confetti.colors[index % confetti.colors.length]
            x: confetti.width * ((index * 37 % 100) / 100) + drift * confetti.t
            y: -20 + (confetti.height + 40) * Math.min(1, confetti.t * (0.8 + seed * 0.6))
            rotation: 720 * confetti.t * (seed - 0.5)
            opacity: 1 - Math.max(0, confetti.t - 0.7) / 0.3
        }
    }
}
