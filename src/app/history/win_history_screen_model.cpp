/*
 * Keeps the history tab's state and turns it, together with the records, into a flat list of
 * heading and card rows. A change of filter, search, selection, highlight colour, clock, language
 * or history leads to _rebuild(), which works everything out again from the records, hands the
 * rows to WinHistoryRowsModel, arms the timer for the next midnight and then emits stateChanged.
 * The rows model compares the new rows with the old ones, so a full rebuild need not reset the
 * view. Deletions go through the history notifier and leave an undo action in the snack bar.
 */
#include "app/history/win_history_screen_model.h"

#include "app/shell/win_snack.h"
#include "core/i18n/translator_manager.h"

namespace lumaro {

using namespace history_view;

namespace {

const AppLocalizations& texts() {
    return TranslatorManager::instance().localizations();
}

// The result serves both as the heading row's key and as the id of its translated text, so a
// changed string here needs a matching text id.
QString groupKey(DateGroup group) {
    switch (group) {
    case DateGroup::today:
        return QStringLiteral("today");
    case DateGroup::yesterday:
        return QStringLiteral("yesterday");
    case DateGroup::thisWeek:
        return QStringLiteral("thisWeek");
    case DateGroup::earlier:
        return QStringLiteral("earlier");
    }
    return {};
}

struct TypeLook {
    const char* icon;
    const char* labelKey;
};

TypeLook typeLook(WinHistoryType type) {
    switch (type) {
    case WinHistoryType::file:
        return {"description", "historyTypeFile"};
    case WinHistoryType::files:
        return {"file_copy", "files"};
    case WinHistoryType::folder:
        return {"folder", "folder"};
    case WinHistoryType::text:
        return {"text_snippet", "text"};
    }
    // Reached only by a value outside the enum, which is then shown as a plain file.
    return {"description", "historyTypeFile"};
}

} // namespace

// ---- rows -------------------------------------------------------------------------------------

int WinHistoryRowsModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a row has no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant WinHistoryRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size()) return {};
    const WinHistoryRow& row = m_rows.at(index.row());
    switch (role) {
    case KindRole:
        return row.kind == WinHistoryRow::Kind::heading ? QStringLiteral("heading") : QStringLiteral("card");
    case KeyRole:
        return row.key;
    case TopGapRole:
        return row.topGap;
    case HeadingRole:
        return row.heading;
    case NameMarkupRole:
        return row.nameMarkup;
    case TypeKeyRole:
        return row.typeKey;
    case TypeIconRole:
        return row.typeIcon;
    case TypeLabelRole:
        return row.typeLabel;
    case DirectionKeyRole:
        return row.directionKey;
    case DirectionLabelRole:
        return row.directionLabel;
    case DeviceLineRole:
        return row.deviceLine;
    case DateTextRole:
        return row.dateText;
    case SelectedRole:
        return row.selected;
    case PathsRole:
        return row.paths;
    }
    return {};
}

// The names by which QML delegates read the roles; a role added to data() needs its entry here as
// well.
QHash<int, QByteArray> WinHistoryRowsModel::roleNames() const {
    return {{KindRole, "kind"},
            {KeyRole, "key"},
            {TopGapRole, "topGap"},
            {HeadingRole, "heading"},
            {NameMarkupRole, "nameMarkup"},
            {TypeKeyRole, "typeKey"},
            {TypeIconRole, "typeIcon"},
            {TypeLabelRole, "typeLabel"},
            {DirectionKeyRole, "directionKey"},
            {DirectionLabelRole, "directionLabel"},
            {DeviceLineRole, "deviceLine"},
            {DateTextRole, "dateText"},
            {SelectedRole, "selected"},
            {PathsRole, "paths"}};
}

// When kinds and keys match in the same order, only the rows that differ are replaced, which lets
// the view keep its delegates and scroll position. Selecting one card, for instance, leaves the
// shape alone and reports just that row. An added, removed or moved row resets the model.
void WinHistoryRowsModel::setRows(QList<WinHistoryRow> rows) {
    // The sizes are compared first because std::equal reads as many elements from m_rows as there
    // are in rows.
    const bool sameShape =
        rows.size() == m_rows.size() &&
        std::equal(rows.cbegin(), rows.cend(), m_rows.cbegin(),
                   [](const auto& a, const auto& b) { return a.kind == b.kind && a.key == b.key; });
    if (!sameShape) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        return;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i] == m_rows[i]) continue;
        m_rows[i] = std::move(rows[i]);
        Q_EMIT dataChanged(index(int(i)), index(int(i)));
    }
}

// ---- screen -----------------------------------------------------------------------------------

WinHistoryScreenModel::WinHistoryScreenModel(QObject* parent)
    : QObject(parent), m_clock([] { return QDateTime::currentDateTime(); }) {
    // Fires once; each _rebuild() arms it again.
    m_dayTimer.setSingleShot(true);
    connect(&m_dayTimer, &QTimer::timeout, this, [this] { _rebuild(); });
    connect(&TranslatorManager::instance(), &TranslatorManager::languageChanged, this,
            [this] { _rebuild(); });
    _rebuild();
}

const QList<WinHistoryItem>& WinHistoryScreenModel::all() const {
    // Static, so that a reference can be returned even when there is no history.
    static const QList<WinHistoryItem> none;
    return m_history ? m_history->items() : none;
}

// Null is accepted and empties the list. The old connection is cut first, or the former notifier
// would go on triggering rebuilds here. Going through _historyChanged() also drops selected ids
// that the new history does not hold.
void WinHistoryScreenModel::setHistory(WinHistoryNotifier* history) {
    if (history == m_history) return;
    disconnect(m_historyConnection);
    m_history = history;
    if (history)
        m_historyConnection = connect(history, &WinHistoryNotifier::stateChanged, this,
                                      &WinHistoryScreenModel::_historyChanged);
    _historyChanged();
}

// The colour is written into each card's name markup, so the rows have to be built again.
void WinHistoryScreenModel::setHighlightColor(const QColor& color) {
    if (color == m_highlightColor) return;
    m_highlightColor = color;
    _rebuild();
}

// The clock must be callable, since the rebuild calls it at once.
void WinHistoryScreenModel::setClock(std::function<QDateTime()> clock) {
    m_clock = std::move(clock);
    _rebuild();
}

void WinHistoryScreenModel::setFilter(int filter) {
    // Numbers outside the filter range go to the nearest end: -1 becomes filterAll and 7 becomes
    // filterReceived.
    filter = std::clamp(filter, int(filterAll), int(filterReceived));
    if (filter == m_filter) return;
    m_filter = filter;
    _rebuild();
}

void WinHistoryScreenModel::setSearchText(const QString& text) {
    if (text == m_searchText) return;
    m_searchText = text;
    // m_searchText keeps the field's text as typed, while m_query is the form that matching and
    // highlighting need; they have to change together.
    m_query = normalizedQuery(text);
    _rebuild();
}

void WinHistoryScreenModel::toggleSearch() {
    m_searchOpen = !m_searchOpen;
    // Closing the search also clears it, so the list is not left narrowed by a query that is out
    // of sight.
    if (!m_searchOpen) {
        m_searchText.clear();
        m_query.clear();
    }
    _rebuild();
}

void WinHistoryScreenModel::setSelectMode(bool on) {
    m_selectMode = on;
    // Cleared on entering as well as on leaving, so each selection starts empty.
    m_selected.clear();
    _rebuild();
}

void WinHistoryScreenModel::toggleSelected(const QString& id) {
    if (!m_selectMode) return;
    // remove() tells whether the id was in the set; if it was not, this call is the one that
    // selects it.
    if (!m_selected.remove(id)) m_selected.insert(id);
    _rebuild();
}

QString WinHistoryScreenModel::selectTitle() const {
    return m_selected.isEmpty() ? texts().text(QStringLiteral("selectItems"))
                                : texts().nSelected(selectedCount());
}

QString WinHistoryScreenModel::deleteLabel() const {
    return texts().deleteCount(selectedCount());
}

QString WinHistoryScreenModel::emptyTitle() const {
    // Tests the normalized query, so a search field holding only spaces does not count as
    // narrowing. emptyBody() uses the same condition, which keeps title and body in step.
    const bool narrowed = m_filter != filterAll || !m_query.isEmpty();
    return texts().text(narrowed ? QStringLiteral("noTransfersFound") : QStringLiteral("noTransfersYet"));
}

QString WinHistoryScreenModel::emptyBody() const {
    const bool narrowed = m_filter != filterAll || !m_query.isEmpty();
    return texts().text(narrowed ? QStringLiteral("tryDifferentSearchOrFilter")
                                 : QStringLiteral("sendOrReceiveToSeeHere"));
}

void WinHistoryScreenModel::_historyChanged() {
    // A selected record that left the history (deleted, cleared from settings) is no longer
    // selected, so the delete button counts only what it would delete.
    if (!m_selected.isEmpty()) {
        QSet<QString> present;
        for (const auto& item : all())
            if (m_selected.contains(item.id)) present.insert(item.id);
        m_selected = std::move(present);
    }
    _rebuild();
}

// Takes the group and time already used for the heading, so the card's date text cannot disagree
// with the group it stands in.
WinHistoryRow WinHistoryScreenModel::_cardRow(const WinHistoryItem& item, DateGroup group,
                                              const QDateTime& now) const {
    const TypeLook look = typeLook(item.type);
    WinHistoryRow row;
    row.kind = WinHistoryRow::Kind::card;
    row.key = item.id;
    row.nameMarkup = highlightMarkup(_buildHighlightedSpans(item.itemName, m_query),
                                     m_highlightColor.name(QColor::HexRgb));
    row.typeKey = WinHistoryItem::typeName(item.type);
    row.typeIcon = QLatin1String(look.icon);
    row.typeLabel = texts().text(QLatin1String(look.labelKey));
    // The direction's name is also the id of its translated label.
    row.directionKey = WinHistoryItem::directionName(item.direction);
    row.directionLabel = texts().text(row.directionKey);
    row.deviceLine = deviceLine(item);
    row.dateText = dateText(item.timestamp, group, now);
    row.selected = m_selected.contains(item.id);
    row.paths = item.paths;
    return row;
}

void WinHistoryScreenModel::_rebuild() {
    // Read once for the whole grouping, so that records on either side of midnight are judged by
    // the same moment.
    const QDateTime now = m_clock();
    m_stats = statsOf(all());
    m_visible = visibleItems(all(), m_filter, m_query);

    // Groups in their fixed order, each keeping the list order.
    QList<QList<const WinHistoryItem*>> groups(4);
    // The group's enum value is the index, so the list needs as many entries as DateGroup has
    // values, in display order. The pointers refer to items inside m_visible, which must stay
    // unchanged until the rows are built.
    for (const auto& item : m_visible)
        groups[int(_groupOf(item.timestamp, now))].append(&item);

    QList<WinHistoryRow> rows;
    for (int g = 0; g < groups.size(); ++g) {
        if (groups[g].isEmpty()) continue;
        const auto group = DateGroup(g);
        WinHistoryRow heading;
        heading.kind = WinHistoryRow::Kind::heading;
        heading.key = groupKey(group);
        // The first heading sits at the top without a gap; later ones are set off by 24. Below a
        // heading, the first card gets 8 and the others 6.
        heading.topGap = rows.isEmpty() ? 0 : 24;
        heading.heading = texts().text(heading.key).toUpper();
        rows.append(heading);
        bool first = true;
        for (const WinHistoryItem* item : groups[g]) {
            WinHistoryRow card = _cardRow(*item, group, now);
            card.topGap = first ? 8 : 6;
            first = false;
            rows.append(std::move(card));
        }
    }
    // The rows are in place before stateChanged goes out, so a listener that reads them sees the
    // new state.
    m_rows.setRows(std::move(rows));
    _armDayTimer();
    Q_EMIT stateChanged();
}

void WinHistoryScreenModel::_armDayTimer() {
    // Groups and date texts move on at midnight even when nothing else changes.
    const QDateTime now = m_clock();
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
    // The added second puts the rebuild just past midnight: at 23:59:30 the timer is set to 31000
    // ms.
    const qint64 ms = now.msecsTo(midnight) + 1000;
    // The lower limit prevents a tight loop of rebuilds. On a 25-hour day the upper limit can end
    // the wait before midnight, and that rebuild then arms the timer for the rest.
    m_dayTimer.start(int(std::clamp<qint64>(ms, 1000, 24 * 3600 * 1000)));
}

void WinHistoryScreenModel::deleteOne(QQuickItem* requester, const QString& id) {
    for (const auto& item : all()) {
        if (item.id == id) {
            // The record is copied into the new list before anything is deleted. The loop must end
            // here, because the deletion changes the list it runs over.
            _deleteWithUndo(requester, {item});
            return;
        }
    }
}

void WinHistoryScreenModel::deleteSelected(QQuickItem* requester) {
    if (m_selected.isEmpty()) return;
    // Copies are gathered before the selection is cleared, as they are needed for both the
    // deletion and the undo.
    QList<WinHistoryItem> records;
    for (const auto& item : all())
        if (m_selected.contains(item.id)) records.append(item);
    m_selectMode = false;
    m_selected.clear();
    // Happens when none of the selected ids is in the history. Nothing gets deleted then, so the
    // end of select mode has to be shown by a direct rebuild.
    if (records.isEmpty()) {
        _rebuild();
        return;
    }
    _deleteWithUndo(requester, records);
}

// Needs a history to be set. Both callers ensure this by passing records found in all(), which is
// empty without one.
void WinHistoryScreenModel::_deleteWithUndo(QQuickItem* requester, const QList<WinHistoryItem>& records) {
    // The undo action holds this guarded pointer and its own copies of the records. It therefore
    // restores into the history they were deleted from, even if setHistory() has switched to
    // another, and does nothing once that history is gone.
    QPointer<WinHistoryNotifier> history = m_history;
    for (const auto& item : records)
        history->deleteItem(item.id);
    const QString message = records.size() == 1 ? texts().text(QStringLiteral("itemDeleted"))
                                                : texts().nItemsDeleted(int(records.size()));
    WinSnack::instance()->show(requester, message, kSnackMs, {}, QColor(0xFFB8CFEA),
                               texts().text(QStringLiteral("undo")), [history, records] {
                                   if (!history) return;
                                   for (const auto& item : records)
                                       history->restoreItem(item);
                               });
}

} // namespace lumaro
