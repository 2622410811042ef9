import QtQuick
import Lumaro

// Title and the search and delete buttons; in select mode the selection bar instead.
Item {
    id: header
    required property WinHistoryScreenModel vm
    signal deleteSelected()

    implicitHeight: Math.max(titles.implicitHeight, 40)

    Column {
        id: titles
        visible: !header.vm.selectMode
        anchors.left: parent.left
        anchors.right: buttons.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            horizontalAlignment: Text.AlignLeft
            width: parent.width
            elide: Text.ElideRight
            text: qsTrId("history")
            font.family: DesktopColors.fontDisplay
            font.pixelSize: 26
            font.weight: Font.Bold
            font.letterSpacing: -0.5 * DesktopColors.tracking
            color: DesktopColors.textStrong
        }
        Text {
            horizontalAlignment: Text.AlignLeft
            width: parent.width
            elide: Text.ElideRight
            text: qsTrId("localTransfersOnly")
            font.family: DesktopColors.fontText
            font.pixelSize: 13
            color: DesktopColors.textSecondary
        }
    }

    Row {
        id: buttons
        visible: !header.vm.selectMode
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        HistoryHeaderIconBtn {
            icon: header.vm.searchOpen ? "search_off" : "search"
            label: qsTrId("searchByName")
            active: header.vm.searchOpen
            onTapped: header.vm.toggleSearch()
        }
        HistoryHeaderIconBtn {
            visible: header.vm.hasHistory
            icon: "delete_outline"
            label: qsTrId("selectItems")
            onTapped: header.vm.setSelectMode(true)
        }
    }

    HistorySelectModeBar {
        visible: header.vm.selectMode
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        title: header.vm.selectTitle
        deleteLabel: header.vm.deleteLabel
        canDelete: header.vm.selectedCount > 0
        onCancelled: header.vm.setSelectMode(false)
        onDeleteTapped: header.deleteSelected()
    }
}
