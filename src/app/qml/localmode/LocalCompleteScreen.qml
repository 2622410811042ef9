import QtQuick
import QtQuick.Controls
import Lumaro

// A finished send: a check mark, the figures and the sent files. Opening it records the send in
// the history once.
Item {
    id: screen
    objectName: "localCompleteScreen"

    LocalCompleteScreenModel { id: vm }
    Component.onCompleted: vm.open(AppState.router.current.extra)


    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: doneButton.height + 40
        contentHeight: content.height + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: 24
            width: parent.width - 48
            spacing: 16

            // The check mark, wiped in from its left edge as if drawn.
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 76; height: 76
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: DesktopColors.withAlpha(DesktopColors.success, 0.14)
                    border.width: 2
                    border.color: DesktopColors.withAlpha(DesktopColors.success, 0.6)
                }
                Item {
                    id: wipe
                    objectName: "checkMark"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: AppState.reduceMotionOn ? parent.width : 0
                    clip: true
                    Icon {
                        x: 0
                        width: 76; height: 76
                        name: "check"
                        size: 44
                        color: DesktopColors.success
                    }
                    NumberAnimation on width {
                        running: !AppState.reduceMotionOn
                        from: 0; to: 76; duration: 600; easing.type: Easing.OutCubic
                    }
                }
            }

            Text {
                objectName: "completeTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("transferComplete")
                font.family: DesktopColors.fontMono
                font.pixelSize: 22
                font.weight: Font.Bold
                color: DesktopColors.textStrong
            }
            Text {
                objectName: "sentTo"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("filesSentTo", vm.fileCount).arg(vm.fileCount).arg(vm.deviceName)
                font.family: DesktopColors.fontText
                font.pixelSize: 14
                color: DesktopColors.textSecondary
            }

            Grid {
                width: parent.width
                columns: 4
                columnSpacing: 10
                readonly property real tileWidth: (width - 30) / 4
                FigureTile { width: parent.tileWidth; value: vm.fileCount; label: qsTrId("filesSent"); tint: DesktopColors.accent }
                FigureTile { width: parent.tileWidth; value: vm.totalSizeText; label: qsTrId("totalSize") }
                FigureTile { width: parent.tileWidth; value: vm.durationText; label: qsTrId("duration") }
                FigureTile { width: parent.tileWidth; value: vm.averageSpeedText; label: qsTrId("avgSpeed"); tint: DesktopColors.success }
            }

            Rectangle {
                objectName: "fileList"
                width: parent.width
                height: list.height + 16
                radius: 14
                color: DesktopColors.card
                border.width: 1
                border.color: DesktopColors.border
                Column {
                    id: list
                    x: 14
                    y: 8
                    width: parent.width - 28
                    Repeater {
                        model: vm.fileNames
                        delegate: FileRow {
                            required property string modelData
                            readonly property var look: LocalSendRules.fileVisual(modelData)
                            width: list.width
                            name: modelData
                            icon: look.icon
                            tint: look.color
                        }
                    }
                }
            }
        }
    }

    LmDialogButton {
        id: doneButton
        objectName: "bottomButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        kind: "primary"
        text: qsTrId("done")
        onClicked: vm.done()
    }
}
