#pragma once

#include "notify/app_notification.h"

#include <QObject>

namespace lumaro {

class PreferenceStore;

// The in-app notification list, newest first, kept under "lm_notifications_v1". It only grows.
// A stored list that cannot be read gives an empty list for this run.
class NotificationsNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumaro::NotificationsState state READ state NOTIFY stateChanged)
public:
    static constexpr const char* kStoreKey = "lm_notifications_v1";

    explicit NotificationsNotifier(PreferenceStore& store, QObject* parent = nullptr);
    const NotificationsState& state() const { return m_state; }
    const QList<AppNotification>& items() const { return m_state.items; }

    void add(const AppNotification& entry);

Q_SIGNALS:
    void stateChanged();

private:
    void _load();
    void _save();

    PreferenceStore& m_store;
    NotificationsState m_state;
};

} // namespace lumaro
