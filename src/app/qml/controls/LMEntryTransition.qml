import QtQuick
import Lumaro

// Plays once after `delay`: fade in, slide from `startOffset` (fraction of the size) and,
// when `startScale` is set, scale from it to 1.
Item {
    id: root
    default property alias content: holder.data
    property int duration: 400
    property int delay: 0
    property int easingType: Easing.OutCubic
    property point startOffset: Qt.point(0, 0.1)
    property real startScale: -1
    property real progress: AppState.reduceMotionOn ? 1 : 0

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
        opacity: root.progress
        scale: root.startScale < 0 ? 1 : root.startScale + (1 - root.startScale) * root.progress
        transform: Translate {
            x: root.startOffset.x * root.width * (1 - root.progress)
            y: root.startOffset.y * root.height * (1 - root.progress)
        }
    }
    SequentialAnimation {
        id: anim
        PauseAnimation { duration: root.delay }
        NumberAnimation { target: root; property: "progress"; from: 0; to: 1; duration: root.duration; easing.type: root.easingType }
    }
    Component.onCompleted: if (!AppState.reduceMotionOn) anim.start()
}
