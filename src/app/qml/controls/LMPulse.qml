import QtQuick
import Lumaro

// Breathes after `delay`: scale between lowScale and highScale, opacity between lowOpacity and 1,
// each half lasting `period` ms. With `restAfter` set it rests at full size after that many
// breaths until woken (wake()); it holds still while it cannot be seen, and stays at full size
// with reduced motion.
Item {
    id: root
    default property alias content: holder.data
    property int delay: 0
    property int period: 1200
    property real lowScale: 1
    property real highScale: 1
    property real lowOpacity: 1
    property int restAfter: 0
    readonly property real phase: loop.phase
    function wake() { loop.wake() }

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
        scale: root.lowScale + (root.highScale - root.lowScale) * root.phase
        opacity: root.lowOpacity + (1 - root.lowOpacity) * root.phase
    }
    property bool started: delay <= 0
    Timer { interval: root.delay; running: !root.started; onTriggered: root.started = true }
    DecorLoop {
        id: loop
        period: root.period
        pingPong: true
        easing: Easing.InOutQuad
        fps: 30
        running: root.started && !AppState.reduceMotionOn
        restAfter: root.restAfter
        // Half way through a breath: at full size.
        restPhase: 0.5
    }
}
