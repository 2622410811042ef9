#pragma once

#include "core/history/win_history_item.h"

#include <functional>
#include <QObject>

namespace lumaro {

class PreferenceStore;

// The desktop history: at most 200 records, newest first, kept in the preference store under
// "win_local_history". Each change applies to the list as stored at that moment, so records that
// another process (lumaro-cli) added meanwhile are kept, and such outside changes show up here
// too. A stored history that cannot be read gives an empty list; the next change replaces it.
class WinHistoryNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumaro::WinHistoryState state READ state NOTIFY stateChanged)
public:
    static constexpr int kMaxItems = 200;
    static constexpr const char* kStoreKey = "win_local_history";

    explicit WinHistoryNotifier(PreferenceStore& store, QObject* parent = nullptr);

    const WinHistoryState& state() const { return m_state; }
    const QList<WinHistoryItem>& items() const { return m_state.items; }

    // Every operation writes the changed list and publishes it. After dispose() they do nothing.
    void addItem(const WinHistoryItem& item);
    Q_INVOKABLE void deleteItem(const QString& id);
    // Puts a deleted record back before the first record older than it.
    void restoreItem(const WinHistoryItem& item);
    Q_INVOKABLE void clearAll();
    void dispose() { m_disposed = true; }

    static QString encode(const QList<WinHistoryItem>& items);
    // Nothing when the text is not a JSON array or any object in it is not a valid record.
    static std::optional<QList<WinHistoryItem>> decode(const QString& text);

Q_SIGNALS:
    void stateChanged();

private:
    void _load();
    void _change(const std::function<void(QList<WinHistoryItem>&)>& edit);

    PreferenceStore& m_store;
    WinHistoryState m_state;
    bool m_disposed = false;
};

// The switch that stops new desktop records from being written ("win_hide_history").
class WinHideHistoryNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool state READ state NOTIFY stateChanged)
public:
    explicit WinHideHistoryNotifier(PreferenceStore& store, QObject* parent = nullptr);
    bool state() const { return m_state; }
    Q_INVOKABLE void set(bool value);
    void dispose() { m_disposed = true; }

Q_SIGNALS:
    void stateChanged();

private:
    PreferenceStore& m_store;
    bool m_state = false;
    bool m_disposed = false;
};

} // namespace lumaro
