/*
 * Counts holders and asks the system to stay awake on the step from none to one, then gives that
 * up on the step back to none. Windows sets a thread state directly; elsewhere an asynchronous
 * D-Bus call returns a cookie that is needed to undo the request. A release that comes before the
 * reply is settled by the reply handler.
 */
#include "app/platform/wake_lock.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace lumaro {

namespace {
#ifndef Q_OS_WIN
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
#endif
} // namespace

WakeLock::WakeLock(QObject* parent) : QObject(parent) {}

WakeLock& WakeLock::instance() {
    static auto* lock = new WakeLock();
    return *lock;
}

void WakeLock::acquire() {
    if (m_holders++ == 0) engage();
}

void WakeLock::release() {
    // A surplus release is ignored: at -1 the next acquire() would not see zero and would engage
    // nothing.
    if (m_holders == 0) return;
    if (--m_holders == 0) disengage();
}

#ifdef Q_OS_WIN

void WakeLock::engage() {
    // The state belongs to the calling thread, so disengage() has to run on the same one.
    SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED);
}

void WakeLock::disengage() {
    SetThreadExecutionState(ES_CONTINUOUS);
}

#else

// The desktop session's screen saver inhibition (freedesktop), asked without waiting; a session
// without that service simply stays as it is.
void WakeLock::engage() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Acquire, release and acquire again before the reply send one Inhibit, and its cookie then
    // serves the new holder.
    if (!bus.isConnected() || m_pending) return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Inhibit"));
    call << QStringLiteral("Lumaro") << QStringLiteral("Transferring files");
    m_pending = true;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        m_pending = false;
        const QDBusPendingReply<quint32> reply = *w;
        if (reply.isError()) return;
        m_cookie = reply.value();
        // Released while the answer was on its way.
        if (m_holders == 0) disengage();
    });
}

void WakeLock::disengage() {
    // Zero means nothing was granted, or the reply is still out and its handler will call here
    // again.
    if (m_cookie == 0) return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("UnInhibit"));
    call << m_cookie;
    m_cookie = 0;
    QDBusConnection::sessionBus().asyncCall(call);
}

#endif

} // namespace lumaro
