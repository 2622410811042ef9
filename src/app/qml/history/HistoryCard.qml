import QtQuick
import Lumaro

// One history record: type tile, name with the search matches, pills, device line and date;
// a selection circle in select mode, a delete button on hover otherwise.
Rectangle {
    id: card
    property string nameMarkup
    property string typeKey
    property string typeIcon
    property string typeLabel
    property string directionKey
    property string directionLabel
    property string deviceLine
    property string dateText
    property bool selected: false
    property bool selectMode: false
    // Where the received files were stored; empty for sent records and older ones.
    property var paths: []
    property bool expanded: false
    signal toggled()
    signal deleteTapped()


    readonly property bool hovered: cardHover.hovered
    readonly property color typeColor: DesktopColors.historyTypeColor(typeKey)

    implicitHeight: 68 + (expanded && paths.length > 0 ? files.implicitHeight + 8 : 0)
    clip: true
    radius: 14
    color: selected ? DesktopColors.withAlpha(DesktopColors.accent, 0.10)
                    : hovered ? DesktopColors.cardRaised : DesktopColors.card
    border.width: 1
    border.color: selected ? DesktopColors.withAlpha(DesktopColors.accent, 0x55 / 255) : DesktopColors.border
    Behavior on color { ColorAnimation { duration: 150 } }
    Behavior on border.color { ColorAnimation { duration: 150 } }

    HoverHandler {
        id: cardHover
        cursorShape: card.selectMode ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    TapHandler {
        enabled: card.selectMode
        onTapped: card.toggled()
    }

    Item { id: head; width: parent.width; height: 68 }

    Row {
        id: lead
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: head.verticalCenter
        spacing: 0

        Rectangle {
            visible: card.selectMode
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            radius: 10
            color: card.selected ? DesktopColors.accent : "transparent"
            border.width: 1.5
            border.color: card.selected ? DesktopColors.accent : DesktopColors.textMuted
            Icon {
                anchors.centerIn: parent
                visible: card.selected
                name: "check"
                size: 13
                color: DesktopColors.checkMark
            }
        }
        Item { visible: card.selectMode; width: 12; height: 1 }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 42
            height: 42
            radius: 11
            color: DesktopColors.withAlpha(card.typeColor, 0.12)
            Icon {
                anchors.centerIn: parent
                name: card.typeIcon
                size: 20
                color: card.typeColor
            }
        }
        Item { width: 14; height: 1 }
    }

    Column {
        anchors.left: lead.right
        anchors.right: date.left
        anchors.rightMargin: 12
        anchors.verticalCenter: head.verticalCenter
        spacing: 5

        Text {
            horizontalAlignment: Text.AlignLeft
            width: parent.width
            text: card.nameMarkup
            textFormat: Text.StyledText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: DesktopColors.fontText
            font.pixelSize: 14
            font.weight: Font.DemiBold
            font.letterSpacing: -0.1 * DesktopColors.tracking
            color: DesktopColors.textStrong
        }
        Row {
            width: parent.width
            spacing: 0
            HistoryPill {
                id: directionPill
                anchors.verticalCenter: parent.verticalCenter
                label: card.directionLabel
                tint: DesktopColors.directionColor(card.directionKey)
            }
            Item { width: 5; height: 1 }
            HistoryPill {
                id: typePill
                anchors.verticalCenter: parent.verticalCenter
                label: card.typeLabel
                tint: card.typeColor
            }
            Item { width: 8; height: 1 }
            Text {
                horizontalAlignment: Text.AlignLeft
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, parent.width - directionPill.width - typePill.width - 13)
                text: card.deviceLine
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: DesktopColors.fontText
                font.pixelSize: 12
                color: DesktopColors.textSecondary
            }
        }
    }

    Text {
        id: date
        anchors.right: actions.left
        anchors.rightMargin: 6
        anchors.verticalCenter: head.verticalCenter
        text: card.dateText
        font.family: DesktopColors.fontText
        font.pixelSize: 11
        font.weight: Font.Medium
        color: DesktopColors.textMuted
    }

    // Open, show in the folder, and for several files the list of them.
    Row {
        id: actions
        objectName: "historyActions"
        anchors.right: removeSlot.left
        anchors.verticalCenter: head.verticalCenter
        spacing: 2
        visible: !card.selectMode && card.paths.length > 0
        width: visible ? implicitWidth : 0
        IconAction {
            objectName: "historyOpen"
            visible: card.paths.length === 1
            iconName: "open_in_new"
            text: qsTrId("openFile")
            onClicked: DesktopOpener.open(card, card.paths[0])
        }
        IconAction {
            objectName: "historyShowInFolder"
            iconName: "folder_open"
            text: qsTrId("showInFolder")
            onClicked: DesktopOpener.showInFolder(card, card.paths)
        }
        IconAction {
            objectName: "historyExpand"
            visible: card.paths.length > 1
            iconName: card.expanded ? "expand_less" : "expand_more"
            text: card.expanded ? qsTrId("showLess") : qsTrId("files")
            onClicked: card.expanded = !card.expanded
        }
    }

    Column {
        id: files
        objectName: "historyFiles"
        visible: card.expanded
        y: 68
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 72
        anchors.rightMargin: 16
        Repeater {
            model: card.expanded ? card.paths : []
            delegate: Item {
                required property string modelData
                width: files.width
                height: 34
                Text {
                    anchors.left: parent.left
                    anchors.right: fileActions.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignLeft
                    text: DesktopOpener.fileName(modelData)
                    elide: Text.ElideMiddle
                    font.family: DesktopColors.fontText
                    font.pixelSize: 13
                    color: DesktopColors.textStrong
                }
                Row {
                    id: fileActions
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    IconAction {
                        iconName: "open_in_new"
                        text: qsTrId("openFile")
                        onClicked: DesktopOpener.open(card, modelData)
                    }
                    IconAction {
                        iconName: "folder_open"
                        text: qsTrId("showInFolder")
                        onClicked: DesktopOpener.showInFolder(card, [modelData])
                    }
                }
            }
        }
    }

    Item {
        id: removeSlot
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: head.verticalCenter
        width: card.selectMode ? 0 : 40
        height: 30

        Rectangle {
            id: remove
            visible: !card.selectMode
            anchors.right: parent.right
            width: 30
            height: 30
            radius: 8
            opacity: card.hovered ? 1 : 0
            enabled: card.hovered
            color: removeHover.hovered ? DesktopColors.withAlpha(DesktopColors.danger, 0x22 / 255) : "transparent"
            Behavior on opacity { NumberAnimation { duration: 150 } }
            Behavior on color { ColorAnimation { duration: 150 } }
            Icon {
                anchors.centerIn: parent
                name: "delete_outline"
                size: 16
                color: removeHover.hovered ? DesktopColors.danger : DesktopColors.textMuted
            }
            HoverHandler { id: removeHover; cursorShape: Qt.PointingHandCursor }
            TapHandler { onTapped: card.deleteTapped() }
        }
    }
}
