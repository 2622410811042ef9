import QtQuick
import QtQuick.Controls
import Lumaro

// Every entry of the shown offer, grouped by type; the banner waits hidden behind it.
LmDialogFrame {
    id: sheet
    objectName: "offerPreviewSheet"
    readonly property var st: IncomingTransferOverlay.state

    preferredWidth: 520
    // From the groups rather than the list's content height: the list only fills what it is given.
    height: Math.min(groupsHeight + header.height + 4 + topPadding + bottomPadding, parent.height - 48)
    readonly property real groupsHeight: {
        let h = 0
        for (let i = 0; i < st.groups.length; ++i)
            h += 10 + 22 + st.groups[i].count * 34
        return h
    }
    padding: 20
    // Follows the overlay; a press outside or Escape closes the sheet and tells the overlay.
    function sync() {
        if (st.previewOpen && !visible) open()
        else if (!st.previewOpen && visible) close()
    }
    Connections { target: IncomingTransferOverlay; function onStateChanged() { sheet.sync() } }
    Component.onCompleted: sync()
    onClosed: if (st.previewOpen) IncomingTransferOverlay.closePreview()

    contentItem: Item {
        Item {
            id: header
            width: parent.width
            height: 36
            Text {
                anchors.left: parent.left
                anchors.right: closeButton.left
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                text: qsTrId("previewAllNFiles", sheet.st.fileCount).arg(sheet.st.fileCount)
                font.family: DesktopColors.fontDisplay
                font.pixelSize: 16
                font.weight: Font.Bold
                color: DesktopColors.textStrong
            }
            Rectangle {
                id: closeButton
                objectName: "closePreviewButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 30; height: 30; radius: 15
                color: closeArea.containsMouse ? "#26FFFFFF" : "#12FFFFFF"
                Icon { anchors.centerIn: parent; name: "close"; size: 18; color: DesktopColors.textSecondary }
                MouseArea { id: closeArea; anchors.fill: parent; hoverEnabled: true; cursorShape: Qt.PointingHandCursor; onClicked: sheet.close() }
            }
        }
        ListView {
            id: list
            objectName: "previewGroups"
            anchors.top: header.bottom
            anchors.topMargin: 4
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: sheet.st.groups
            ScrollBar.vertical: ScrollBar { policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }
            delegate: Column {
                required property var modelData
                width: ListView.view.width
                topPadding: 10
                Text {
                    objectName: "groupHeading"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: qsTrId(modelData.nameKey) + " · " + modelData.count
                    font.family: DesktopColors.fontText
                    font.pixelSize: 11
                    font.weight: Font.Bold
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 1.2 * DesktopColors.tracking
                    color: modelData.color
                    bottomPadding: 4
                }
                Repeater {
                    model: modelData.entries
                    delegate: FileRow {
                        required property var modelData
                        width: parent.width
                        implicitHeight: 34
                        icon: modelData.icon
                        tint: modelData.color
                        name: modelData.name
                        size: modelData.sizeText
                    }
                }
            }
        }
    }
}
