#pragma once

#include "app/history/win_history_rules.h"
#include "core/history/win_history_notifier.h"

#include <functional>
#include <QAbstractListModel>
#include <QColor>
#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

// One line of the grouped list: a group heading or a record's card, with everything it shows.
struct WinHistoryRow {
    enum class Kind { heading, card };
    Kind kind = Kind::card;
    QString key;    // the group's name for a heading, the record's id for a card
    int topGap = 0; // space above the row
    QString heading;
    QString nameMarkup;
    QString typeKey; // "file", "files", "folder", "text"
    QString typeIcon;
    QString typeLabel;
    QString directionKey; // "sent", "received"
    QString directionLabel;
    QString deviceLine;
    QString dateText;
    bool selected = false;
    QStringList paths; // stored files of a received record
    bool operator==(const WinHistoryRow&) const = default;
};

// The rows as a list model. A new list with the same rows in the same order updates them in
// place, so delegates (and their hover state) survive selection and language changes.
class WinHistoryRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        KeyRole,
        TopGapRole,
        HeadingRole,
        NameMarkupRole,
        TypeKeyRole,
        TypeIconRole,
        TypeLabelRole,
        DirectionKeyRole,
        DirectionLabelRole,
        DeviceLineRole,
        DateTextRole,
        SelectedRole,
        PathsRole,
    };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<WinHistoryRow>& rows() const { return m_rows; }
    void setRows(QList<WinHistoryRow> rows);

private:
    QList<WinHistoryRow> m_rows;
};

// State and texts of the history tab: filter, search, select mode, the grouped rows, the summary,
// and deletion with undo through the snack.
class WinHistoryScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumaro::WinHistoryNotifier* history READ history WRITE setHistory NOTIFY stateChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY stateChanged)
    Q_PROPERTY(int filter READ filter WRITE setFilter NOTIFY stateChanged)
    // The filter by name, for views.
    Q_PROPERTY(bool showingAll READ showingAll NOTIFY stateChanged)
    Q_PROPERTY(bool showingSent READ showingSent NOTIFY stateChanged)
    Q_PROPERTY(bool showingReceived READ showingReceived NOTIFY stateChanged)
    Q_PROPERTY(bool searchOpen READ searchOpen NOTIFY stateChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY stateChanged)
    Q_PROPERTY(QString query READ query NOTIFY stateChanged)
    Q_PROPERTY(bool selectMode READ selectMode NOTIFY stateChanged)
    Q_PROPERTY(bool showSearchField READ showSearchField NOTIFY stateChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY stateChanged)
    Q_PROPERTY(QString selectTitle READ selectTitle NOTIFY stateChanged)
    Q_PROPERTY(QString deleteLabel READ deleteLabel NOTIFY stateChanged)
    Q_PROPERTY(bool hasHistory READ hasHistory NOTIFY stateChanged)
    Q_PROPERTY(int sentCount READ sentCount NOTIFY stateChanged)
    Q_PROPERTY(int receivedCount READ receivedCount NOTIFY stateChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY stateChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY stateChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY stateChanged)
    Q_PROPERTY(QString emptyBody READ emptyBody NOTIFY stateChanged)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
public:
    static constexpr int kSnackMs = 4000;

    explicit WinHistoryScreenModel(QObject* parent = nullptr);

    WinHistoryNotifier* history() const { return m_history; }
    void setHistory(WinHistoryNotifier* history);
    QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor& color);
    // The clock that decides groups and date texts (tests set their own).
    void setClock(std::function<QDateTime()> clock);

    int filter() const { return m_filter; }
    bool showingAll() const { return m_filter == history_view::filterAll; }
    bool showingSent() const { return m_filter == history_view::filterSent; }
    bool showingReceived() const { return m_filter == history_view::filterReceived; }
    Q_INVOKABLE void showAll() { setFilter(history_view::filterAll); }
    Q_INVOKABLE void showSent() { setFilter(history_view::filterSent); }
    Q_INVOKABLE void showReceived() { setFilter(history_view::filterReceived); }
    void setFilter(int filter);
    bool searchOpen() const { return m_searchOpen; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    QString query() const { return m_query; }
    bool selectMode() const { return m_selectMode; }
    bool showSearchField() const { return m_searchOpen && !m_selectMode; }
    int selectedCount() const { return int(m_selected.size()); }
    QString selectTitle() const;
    QString deleteLabel() const;

    bool hasHistory() const { return !all().isEmpty(); }
    int sentCount() const { return m_stats.sent; }
    int receivedCount() const { return m_stats.received; }
    int totalCount() const { return m_stats.total; }
    int visibleCount() const { return int(m_visible.size()); }
    const QList<WinHistoryItem>& visible() const { return m_visible; }
    QString emptyTitle() const;
    QString emptyBody() const;

    QAbstractItemModel* rows() { return &m_rows; }
    const WinHistoryRowsModel& rowsModel() const { return m_rows; }

    // Opens search, or closes it and empties the field.
    Q_INVOKABLE void toggleSearch();
    // Entering or leaving always empties the selection.
    Q_INVOKABLE void setSelectMode(bool on);
    Q_INVOKABLE void toggleSelected(const QString& id);
    // Deletes the record and offers "Undo" in a snack shown for requester.
    Q_INVOKABLE void deleteOne(QQuickItem* requester, const QString& id);
    // Deletes the selected records, leaves select mode and offers "Undo" for all of them.
    Q_INVOKABLE void deleteSelected(QQuickItem* requester);

Q_SIGNALS:
    void stateChanged();

private:
    const QList<WinHistoryItem>& all() const;
    void _historyChanged();
    void _rebuild();
    void _armDayTimer();
    void _deleteWithUndo(QQuickItem* requester, const QList<WinHistoryItem>& records);
    WinHistoryRow _cardRow(const WinHistoryItem& item, history_view::DateGroup group,
                           const QDateTime& now) const;

    QPointer<WinHistoryNotifier> m_history;
    QMetaObject::Connection m_historyConnection;
    QColor m_highlightColor = QColor(0xFF4A6FFF);
    std::function<QDateTime()> m_clock;
    int m_filter = history_view::filterAll;
    bool m_searchOpen = false;
    QString m_searchText;
    QString m_query;
    bool m_selectMode = false;
    QSet<QString> m_selected;
    QList<WinHistoryItem> m_visible;
    history_view::Stats m_stats;
    WinHistoryRowsModel m_rows;
    QTimer m_dayTimer;
};

} // namespace lumaro
