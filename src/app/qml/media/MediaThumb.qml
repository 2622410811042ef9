import QtQuick
import Lumaro

// A file marked by its type: the gallery's thumbnail of an image or video of the same name when
// there is one, otherwise a rounded tile in the type's gradient with its icon. A transfer that
// burns after download is always the red tile with a flame.
Item {
    id: thumb
    property string fileName
    // An extension such as "jpg", or a short type label.
    property string type
    property real size: 56
    property bool burned: false

    width: size
    height: size
    readonly property real cornerRadius: 0.26 * size

    MediaThumbSource {
        id: source
        fileName: thumb.fileName
        type: thumb.type
        size: thumb.size
        burned: thumb.burned
    }

    GradientTileItem {
        objectName: "thumbTile"
        anchors.fill: parent
        from: source.gradientFrom
        to: source.gradientTo
        radius: thumb.cornerRadius
        visible: image.opacity < 1

        Icon {
            objectName: "thumbIcon"
            anchors.centerIn: parent
            name: source.icon
            size: 0.42 * thumb.size
            color: "white"
            opacity: 0.92
        }
    }

    RoundedImageItem {
        id: image
        objectName: "thumbImage"
        anchors.fill: parent
        image: source.image
        radius: thumb.cornerRadius
        visible: source.hasImage
        opacity: source.hasImage ? 1 : 0
        Behavior on opacity {
            enabled: source.fadeIn && !AppState.reduceMotionOn
            NumberAnimation { duration: 220; easing.type: Easing.InOutQuad }
        }
    }
}
