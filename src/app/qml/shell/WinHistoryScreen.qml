import QtQuick
import QtQuick.Controls
import Lumaro

// The history tab: summary, filters, search and the records grouped by day, with deletion and undo.
Item {
    id: screen

    WinHistoryScreenModel {
        id: historyModel
        history: AppState.winHistory
        highlightColor: DesktopColors.accent
    }

    readonly property real contentWidth: Math.max(0, Math.min(880, width - 56))
    readonly property real contentX: (width - contentWidth) / 2

    // What the shell's glass bar blurs scrolls here.
    readonly property Flickable flickable: page
    Flickable {
        id: page
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: column
            x: screen.contentX
            width: screen.contentWidth
            topPadding: 24
            bottomPadding: 32

            HistoryHeader {
                width: parent.width
                vm: historyModel
                onDeleteSelected: historyModel.deleteSelected(screen)
            }
            Item { visible: historyModel.showSearchField; width: 1; height: 16 }
            HistorySearchField {
                visible: historyModel.showSearchField
                width: parent.width
                text: historyModel.searchText
                onEdited: (t) => historyModel.searchText = t
            }
            Item { width: 1; height: 20 }
            Row {
                anchors.left: parent.left
                spacing: 8
                HistoryFilterChip {
                    icon: "apps"
                    label: qsTrId("all")
                    current: historyModel.showingAll
                    onTapped: historyModel.showAll()
                }
                HistoryFilterChip {
                    icon: "upload"
                    label: qsTrId("sent")
                    current: historyModel.showingSent
                    onTapped: historyModel.showSent()
                }
                HistoryFilterChip {
                    icon: "download"
                    label: qsTrId("received")
                    current: historyModel.showingReceived
                    onTapped: historyModel.showReceived()
                }
            }
            Item { width: 1; height: 20 }
            HistoryStatsCard {
                width: parent.width
                sent: historyModel.sentCount
                received: historyModel.receivedCount
                total: historyModel.totalCount
            }
            Item { width: 1; height: 20 }
            HistoryEmptyState {
                visible: historyModel.visibleCount === 0
                width: parent.width
                title: historyModel.emptyTitle
                body: historyModel.emptyBody
            }

            // The grouped list: headings and cards, each row carrying the space above it.
            Repeater {
                model: historyModel.rows
                delegate: Item {
                    id: row
                    required property string kind
                    required property string key
                    required property int topGap
                    required property string heading
                    required property string nameMarkup
                    required property string typeKey
                    required property string typeIcon
                    required property string typeLabel
                    required property string directionKey
                    required property string directionLabel
                    required property string deviceLine
                    required property string dateText
                    required property bool selected
                    required property var paths

                    width: column.width
                    height: topGap + (kind === "heading" ? label.implicitHeight : card.implicitHeight)

                    HistorySectionLabel {
                        id: label
                        visible: row.kind === "heading"
                        y: row.topGap
                        text: row.heading
                    }
                    HistoryCard {
                        id: card
                        visible: row.kind === "card"
                        y: row.topGap
                        width: row.width
                        nameMarkup: row.nameMarkup
                        typeKey: row.typeKey
                        typeIcon: row.typeIcon
                        typeLabel: row.typeLabel
                        directionKey: row.directionKey
                        directionLabel: row.directionLabel
                        deviceLine: row.deviceLine
                        dateText: row.dateText
                        selected: row.selected
                        paths: row.paths
                        selectMode: historyModel.selectMode
                        onToggled: historyModel.toggleSelected(row.key)
                        onDeleteTapped: historyModel.deleteOne(screen, row.key)
                    }
                }
            }
        }
    }
}
