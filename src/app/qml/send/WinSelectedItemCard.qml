import QtQuick
import Lumaro

// The current selection in a frame of its kind's colour.
Rectangle {
    id: card
    required property var selection          // WinSelectedItem
    property var notifier: AppState.winSelection
    property bool expanded: false

    readonly property bool isFiles: selection.isFiles
    readonly property bool isFolder: selection.isFolder
    readonly property bool isText: selection.isText
    readonly property color tint: isText ? DesktopColors.kindText : (isFolder ? DesktopColors.kindFolder : DesktopColors.kindFiles)
    readonly property var fileList: selection.files
    // Three rows at rest keep the devices to send to in sight below the selection.
    readonly property int hiddenCount: Math.max(0, fileList.length - 3)
    readonly property var folderList: selection.folders

    implicitHeight: content.implicitHeight + 28
    radius: 16
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.05)
    border.width: 1
    border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.4)

    Column {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 14
        spacing: 8

        // Files
        Column {
            visible: card.isFiles
            width: parent.width
            spacing: 6
            CardHeader {
                icon: "insert_drive_file"
                title: qsTrId("filesSelected", card.fileList.length).arg(card.fileList.length)
                actionText: qsTrId("clearAll")
                onAction: card.notifier.clear()
            }
            Repeater {
                model: card.expanded ? card.fileList : card.fileList.slice(0, 3)
                delegate: ItemRow {
                    required property var modelData
                    icon: TransferVisuals.fileRowIcon(modelData.name)
                    title: modelData.name
                    detail: TransferVisuals.rowSizeText(modelData.size)
                    onRemove: card.notifier.removeFile(modelData.name)
                }
            }
            Item {
                visible: card.hiddenCount > 0
                implicitWidth: toggle.implicitWidth
                implicitHeight: toggle.implicitHeight
                Row {
                    id: toggle
                    spacing: 4
                    Text {
                        text: card.expanded ? qsTrId("showLess") : qsTrId("showNMore").arg(card.hiddenCount)
                        font.family: DesktopColors.fontText
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: DesktopColors.accentText
                    }
                    Icon { name: card.expanded ? "expand_less" : "expand_more"; size: 16; color: DesktopColors.accent }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: card.expanded = !card.expanded
                }
            }
        }

        // One folder
        CardHeader {
            visible: card.isFolder && card.folderList.length === 1
            icon: "folder"
            title: selection.folderName
            subtitle: card.folderList.length === 1 ? card.folderList[0] : ""
            actionText: qsTrId("clear")
            onAction: card.notifier.clear()
        }

        // Several folders
        Column {
            visible: card.isFolder && card.folderList.length > 1
            width: parent.width
            spacing: 6
            CardHeader {
                icon: "folder_copy"
                title: card.folderList.length + " folders"
                actionText: qsTrId("clearAll")
                onAction: card.notifier.clear()
            }
            Repeater {
                model: card.folderList.length > 1 ? card.folderList : []
                delegate: ItemRow {
                    required property var modelData
                    required property int index
                    icon: "folder"
                    title: card.selection.folderNames[index]
                    detail: modelData
                    onRemove: card.notifier.removeFolder(modelData)
                }
            }
        }

        // Text
        CardHeader {
            visible: card.isText
            icon: "text_fields"
            title: TransferVisuals.textPreview(card.selection.text)
            italic: true
            wrap: true
            actionText: qsTrId("clear")
            onAction: card.notifier.clear()
        }
    }

    component CardHeader: Item {
        id: header
        property string icon
        property string title
        property string subtitle
        property string actionText
        property bool italic: false
        property bool wrap: false
        signal action()
        width: parent ? parent.width : 0
        implicitHeight: Math.max(34, texts.implicitHeight)
        Icon {
            id: headerIcon
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.topMargin: 4
            name: header.icon
            size: 20
            color: card.tint
        }
        Column {
            id: texts
            anchors.left: headerIcon.right
            anchors.leftMargin: 10
            anchors.right: actionLabel.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                horizontalAlignment: Text.AlignLeft
                width: parent.width
                text: header.title
                font.family: DesktopColors.fontText
                font.pixelSize: 14
                font.weight: Font.DemiBold
                font.italic: header.italic
                wrapMode: header.wrap ? Text.Wrap : Text.NoWrap
                elide: header.wrap ? Text.ElideNone : Text.ElideRight
                color: DesktopColors.textStrong
            }
            Text {
                horizontalAlignment: Text.AlignLeft
                visible: header.subtitle !== ""
                width: parent.width
                text: header.subtitle
                elide: Text.ElideMiddle
                font.family: DesktopColors.fontText
                font.pixelSize: 12
                color: DesktopColors.textMuted
            }
        }
        Text {
            id: actionLabel
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: header.actionText
            font.family: DesktopColors.fontText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: actionArea.containsMouse ? DesktopColors.destructive : DesktopColors.textSecondary
            MouseArea {
                id: actionArea
                anchors.fill: parent
                anchors.margins: -6
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: header.action()
            }
        }
    }

    component ItemRow: Item {
        id: row
        property string icon
        property string title
        property string detail
        signal remove()
        width: parent ? parent.width : 0
        implicitHeight: 34
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: rowArea.containsMouse ? Qt.rgba(1, 1, 1, 0.03) : "transparent"
        }
        Icon {
            id: rowIcon
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            name: row.icon
            size: 18
            color: card.tint
        }
        Text {
            horizontalAlignment: Text.AlignLeft
            anchors.left: rowIcon.right
            anchors.leftMargin: 10
            anchors.right: sizeText.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: row.title
            elide: Text.ElideRight
            font.family: DesktopColors.fontText
            font.pixelSize: 13
            color: DesktopColors.textStrong
        }
        Text {
            id: sizeText
            horizontalAlignment: Text.AlignLeft
            anchors.right: removeIcon.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 260)
            elide: Text.ElideMiddle
            text: row.detail
            font.family: DesktopColors.fontText
            font.pixelSize: 12
            color: DesktopColors.textMuted
        }
        Icon {
            id: removeIcon
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            name: "close"
            size: 16
            color: removeArea.containsMouse ? DesktopColors.destructive : DesktopColors.textMuted
            MouseArea {
                id: removeArea
                anchors.fill: parent
                anchors.margins: -6
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: row.remove()
            }
        }
        MouseArea {
            id: rowArea
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
    }
}
