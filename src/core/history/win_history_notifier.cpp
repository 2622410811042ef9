#include "history/win_history_notifier.h"

#include "storage/preference_store.h"

namespace lumaro {

using nlohmann::ordered_json;

WinHistoryNotifier::WinHistoryNotifier(PreferenceStore& store, QObject* parent)
    : QObject(parent), m_store(store) {
    _load();
}

QString WinHistoryNotifier::encode(const QList<WinHistoryItem>& items) {
    ordered_json array = ordered_json::array();
    for (const auto& item : items)
        array.push_back(item.toJson());
    return QString::fromStdString(array.dump());
}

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

void WinHistoryNotifier::_replaceAndSave(QList<WinHistoryItem> items) {
    if (items.size() > kMaxItems) items.resize(kMaxItems);
    m_state.items = std::move(items);
    Q_EMIT stateChanged();
    // A failed write leaves the list in memory as changed.
    m_store.setString(QLatin1String(kStoreKey), encode(m_state.items));
}

void WinHistoryNotifier::addItem(const WinHistoryItem& item) {
    if (m_disposed) return;
    QList<WinHistoryItem> next;
    next.reserve(m_state.items.size() + 1);
    next.append(item);
    next.append(m_state.items);
    _replaceAndSave(std::move(next));
}

void WinHistoryNotifier::deleteItem(const QString& id) {
    if (m_disposed) return;
    QList<WinHistoryItem> next;
    for (const auto& item : m_state.items)
        if (item.id != id) next.append(item);
    _replaceAndSave(std::move(next));
}

void WinHistoryNotifier::restoreItem(const WinHistoryItem& item) {
    if (m_disposed) return;
    QList<WinHistoryItem> next = m_state.items;
    auto at = std::find_if(next.begin(), next.end(),
                           [&](const WinHistoryItem& other) { return other.timestamp < item.timestamp; });
    next.insert(at, item);
    _replaceAndSave(std::move(next));
}

void WinHistoryNotifier::clearAll() {
    if (m_disposed) return;
    m_state.items.clear();
    Q_EMIT stateChanged();
    m_store.remove(QLatin1String(kStoreKey));
}

WinHideHistoryNotifier::WinHideHistoryNotifier(PreferenceStore& store, QObject* parent)
    : QObject(parent), m_store(store) {
    if (auto v = store.getBool(QLatin1String(kStoreKey))) m_state = *v;
}

void WinHideHistoryNotifier::set(bool value) {
    if (m_disposed) return;
    m_state = value;
    Q_EMIT stateChanged();
    m_store.setBool(QLatin1String(kStoreKey), value);
}

} // namespace lumaro
