/*
 * Keeps the desktop history and the switch that hides it in step with a preference store that
 * other processes also write. Adding, deleting and restoring go through _change, which edits the
 * list as stored at that moment, writes it back as one JSON text and mirrors it in memory;
 * clearing removes the key instead. When the store reports a change from elsewhere, both classes
 * re-read their key and signal only if the value differs. Once m_disposed is set, changes and such
 * reports are ignored.
 */
#include "core/history/win_history_notifier.h"

#include "core/settings/preference_keys.h"
#include "core/storage/preference_store.h"

namespace lumaro {

using nlohmann::ordered_json;

WinHistoryNotifier::WinHistoryNotifier(PreferenceStore& store, QObject* parent)
    : QObject(parent), m_store(store) {
    // Runs synchronously and without a signal, so the list can be read as soon as the object
    // exists.
    _load();
    // Another process (lumaro-cli, a second instance) recorded or removed transfers.
    connect(&m_store, &PreferenceStore::changedElsewhere, this, [this](const QStringList& keys) {
        if (m_disposed || !keys.contains(QLatin1String(kStoreKey))) return;
        const QList<WinHistoryItem> before = m_state.items;
        // _load leaves the list alone when the key is missing or unreadable. Clearing first makes
        // a history removed elsewhere show up as empty here.
        m_state.items.clear();
        _load();
        if (m_state.items != before) Q_EMIT stateChanged();
    });
}

QString WinHistoryNotifier::encode(const QList<WinHistoryItem>& items) {
    ordered_json array = ordered_json::array();
    for (const auto& item : items)
        array.push_back(item.toJson());
    return QString::fromStdString(array.dump());
}

// All or nothing for objects: one that does not convert makes the whole text unreadable, whereas
// entries of another kind are skipped. So [1, {valid}] gives one record and [{valid}, {}] gives
// none at all.
std::optional<QList<WinHistoryItem>> WinHistoryNotifier::decode(const QString& text) {
    ordered_json parsed;
    try {
        parsed = ordered_json::parse(text.toStdString());
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!parsed.is_array()) return std::nullopt;
    QList<WinHistoryItem> items;
    for (const auto& entry : parsed) {
        if (!entry.is_object()) continue;
        auto item = WinHistoryItem::fromJson(entry);
        if (!item) return std::nullopt;
        items.append(std::move(*item));
    }
    return items;
}

void WinHistoryNotifier::_load() {
    const auto stored = m_store.getString(QLatin1String(kStoreKey));
    if (!stored || stored->isEmpty()) return;
    // Unreadable history stays on disk untouched until the next change rewrites it.
    if (auto items = decode(*stored)) m_state.items = std::move(*items);
}

void WinHistoryNotifier::_change(const std::function<void(QList<WinHistoryItem>&)>& edit) {
    if (m_disposed) return;
    // The list is shared with other processes: the change applies to the list as stored now, so
    // that records they added meanwhile stay. Stored text that cannot be read is replaced by the
    // list in memory, changed.
    QList<WinHistoryItem> next = m_state.items;
    m_store.update(QLatin1String(kStoreKey), [&](const ordered_json& current) -> ordered_json {
        if (current.is_string() && !current.get<std::string>().empty()) {
            if (auto stored = decode(QString::fromStdString(current.get<std::string>())))
                next = std::move(*stored);
        } else {
            // No stored text means the history is empty now, for instance cleared by another
            // process; starting from the list in memory would bring those records back.
            next.clear();
        }
        edit(next);
        // The list is newest first, so the cut removes records from the old end: adding to a full
        // list pushes out the last one.
        if (next.size() > kMaxItems) next.resize(kMaxItems);
        return encode(next).toStdString();
    });
    // A failed write leaves the list in memory as changed (the store writes it with its next write).
    m_state.items = std::move(next);
    // Emitted even when the edit changed nothing, such as deleting an id that is not in the list.
    Q_EMIT stateChanged();
}

void WinHistoryNotifier::addItem(const WinHistoryItem& item) {
    _change([&item](QList<WinHistoryItem>& list) { list.prepend(item); });
}

void WinHistoryNotifier::deleteItem(const QString& id) {
    _change([&id](QList<WinHistoryItem>& list) {
        list.removeIf([&id](const WinHistoryItem& item) { return item.id == id; });
    });
}

// Inserts before the first older record: 09:30 restored into [10:00, 09:00, 08:00] lands at index
// 1. Records with an equal time stay ahead of it. If none is older it goes last, where _change
// cuts it off again when the list was already full.
void WinHistoryNotifier::restoreItem(const WinHistoryItem& item) {
    _change([&item](QList<WinHistoryItem>& list) {
        auto at = std::find_if(list.begin(), list.end(),
                               [&](const WinHistoryItem& other) { return other.timestamp < item.timestamp; });
        list.insert(at, item);
    });
}

// Does not read the stored list first, so records that other processes added go as well. Slots run
// before the key is removed: they see an empty list here while the store still holds the text.
void WinHistoryNotifier::clearAll() {
    if (m_disposed) return;
    m_state.items.clear();
    Q_EMIT stateChanged();
    m_store.remove(QLatin1String(kStoreKey));
}

WinHideHistoryNotifier::WinHideHistoryNotifier(PreferenceStore& store, QObject* parent)
    : QObject(parent), m_store(store) {
    m_state = prefs::hideDesktopHistory.read(store);
    connect(&m_store, &PreferenceStore::changedElsewhere, this, [this](const QStringList& keys) {
        if (m_disposed || !keys.contains(prefs::hideDesktopHistory.name())) return;
        const bool stored = prefs::hideDesktopHistory.read(m_store);
        // A report that leaves the value as it was causes no signal.
        if (stored == m_state) return;
        m_state = stored;
        Q_EMIT stateChanged();
    });
}

// Signals even when the value is unchanged. Memory is updated before the signal and the store
// after it, so slots must take the new value from this object and not from the store.
void WinHideHistoryNotifier::set(bool value) {
    if (m_disposed) return;
    m_state = value;
    Q_EMIT stateChanged();
    prefs::hideDesktopHistory.write(m_store, value);
}

} // namespace lumaro
