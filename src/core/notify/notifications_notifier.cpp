/*
 * Keeps the in-app list in memory and mirrors it as JSON text under a single store key.
 * Construction loads the stored text, add() puts a new entry in front of what the store holds at
 * that moment, and changedElsewhere replaces the copy in memory. Both later paths end in
 * stateChanged(), the external one only when the entries really differ.
 */
#include "core/notify/notifications_notifier.h"

#include "core/storage/preference_store.h"

namespace lumaro {

using nlohmann::ordered_json;

NotificationsNotifier::NotificationsNotifier(PreferenceStore& store, QObject* parent)
    : QObject(parent), m_store(store) {
    if (auto items = decode(m_store.getString(QLatin1String(kStoreKey)).value_or(QString())))
        m_state.items = std::move(*items);
    connect(&m_store, &PreferenceStore::changedElsewhere, this, [this](const QStringList& keys) {
        if (!keys.contains(QLatin1String(kStoreKey))) return;
        // Text that is missing or cannot be decoded counts as an empty list here, so the entries
        // in memory go away with it.
        const QList<AppNotification> stored =
            decode(m_store.getString(QLatin1String(kStoreKey)).value_or(QString()))
                .value_or(QList<AppNotification>{});
        if (stored == m_state.items) return;
        m_state.items = stored;
        Q_EMIT stateChanged();
    });
}

std::optional<QList<AppNotification>> NotificationsNotifier::decode(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    // parse() reports malformed text by throwing, which the catch turns into the same empty result
    // as a wrong shape.
    try {
        const auto parsed = ordered_json::parse(text.toStdString());
        if (!parsed.is_array()) return std::nullopt;
        QList<AppNotification> items;
        for (const auto& element : parsed) {
            auto entry = AppNotification::fromJson(element);
            if (!entry) return std::nullopt; // one bad element spoils the list
            items.append(std::move(*entry));
        }
        return items;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString NotificationsNotifier::encode(const QList<AppNotification>& items) {
    ordered_json array = ordered_json::array();
    for (const auto& entry : items)
        array.push_back(entry.toJson());
    return QString::fromStdString(array.dump());
}

void NotificationsNotifier::add(const AppNotification& entry) {
    // Prepended to the list as stored now, so that entries another process added stay; an
    // unreadable stored list is replaced by ours.
    QList<AppNotification> next = m_state.items;
    // The callback leaves its result in next, so that memory afterwards holds the very list that
    // was encoded for the store.
    m_store.update(QLatin1String(kStoreKey), [&](const ordered_json& current) -> ordered_json {
        if (current.is_string()) {
            if (auto stored = decode(QString::fromStdString(current.get<std::string>())))
                next = std::move(*stored);
        } else {
            // A value that is not a string starts the list afresh, leaving just the new entry.
            next.clear();
        }
        next.prepend(entry);
        return encode(next).toStdString();
    }); // failures ignored: the store writes the list with its next write
    m_state.items = std::move(next);
    Q_EMIT stateChanged();
}

} // namespace lumaro
