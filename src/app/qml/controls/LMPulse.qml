import QtQuick
import Lumaro

// Breathes forever after `delay`: scale between lowScale and highScale, opacity between
// lowOpacity and 1, each half lasting `period` ms.
Item {
    id: root
    default property alias content: holder.data
    property int delay: 0
    property int period: 1200
    property real lowScale: 1
    property real highScale: 1
    property real lowOpacity: 1
    property real phase: 0

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
        scale: root.lowScale + (root.highScale - root.lowScale) * root.phase
        opacity: root.lowOpacity + (1 - root.lowOpacity) * root.phase
    }
    SequentialAnimation {
        id: anim
        PauseAnimation { duration: root.delay }
        SequentialAnimation {
            loops: Animation.Infinite
            NumberAnimation { target: root; property: "phase"; from: 0; to: 1; duration: root.period; easing.type: Easing.InOutQuad }
            NumberAnimation { target: root; property: "phase"; from: 1; to: 0; duration: root.period; easing.type: Easing.InOutQuad }
        }
    }
    Component.onCompleted: if (!AppState.reduceMotionOn) anim.start(); else phase = 1
}
