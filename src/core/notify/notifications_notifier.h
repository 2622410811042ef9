#pragma once

#include "core/notify/app_notification.h"

#include <QObject>

namespace lumaro {

class PreferenceStore;

// The in-app notification list, newest first, kept under "lm_notifications_v1". It only grows,
// also by entries that another process adds. A stored list that cannot be read gives an empty
// list for this run.
class NotificationsNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumaro::NotificationsState state READ state NOTIFY stateChanged)
public:
    static constexpr const char* kStoreKey = "lm_notifications_v1";

    explicit NotificationsNotifier(PreferenceStore& store, QObject* parent = nullptr);
    const NotificationsState& state() const { return m_state; }
    const QList<AppNotification>& items() const { return m_state.items; }

    void add(const AppNotification& entry);

    static QString encode(const QList<AppNotification>& items);
    // Nothing when the text is not a JSON array or any element is not a valid entry.
    static std::optional<QList<AppNotification>> decode(const QString& text);

Q_SIGNALS:
    void stateChanged();

private:
    PreferenceStore& m_store;
    NotificationsState m_state;
};

} // namespace lumaro
