#include "notify/notifications_notifier.h"

#include "storage/preference_store.h"

namespace lumaro {

using nlohmann::ordered_json;

NotificationsNotifier::NotificationsNotifier(PreferenceStore& store, QObject* parent)
    : QObject(parent), m_store(store) {
    _load();
}

void NotificationsNotifier::_load() {
    const auto stored = m_store.getString(QLatin1String(kStoreKey));
    if (!stored) return;
    try {
        const auto parsed = ordered_json::parse(stored->toStdString());
        if (!parsed.is_array()) return;
        QList<AppNotification> items;
        for (const auto& element : parsed) {
            auto entry = AppNotification::fromJson(element);
            if (!entry) return; // one bad element spoils the list for this run
            items.append(std::move(*entry));
        }
        m_state.items = std::move(items);
    } catch (const std::exception&) {
    }
}

void NotificationsNotifier::add(const AppNotification& entry) {
    m_state.items.prepend(entry);
    Q_EMIT stateChanged();
    _save();
}

void NotificationsNotifier::_save() {
    ordered_json array = ordered_json::array();
    for (const auto& entry : m_state.items)
        array.push_back(entry.toJson());
    m_store.setString(QLatin1String(kStoreKey), QString::fromStdString(array.dump())); // failures ignored
}

} // namespace lumaro
