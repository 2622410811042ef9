/*
 * Keeps the receive server running while the shell exists and turns a failed start into a notice.
 * attempt() does the central work: a failure marks receiving as blocked, turns announcing off and
 * starts the retry timer, and the next success reverses all three. handOver() gives the port up to
 * another server and makes attempts do nothing until takeBack().
 */
#include "app/shell/receive_availability.h"

#include "core/discovery/win_discovery_service.h"
#include "core/i18n/translator_manager.h"
#include "core/protocol/constants.h"
#include "core/receive/win_local_server_service.h"

#include <QLoggingCategory>
#include <QQmlEngine>

namespace lumaro {

Q_LOGGING_CATEGORY(lcAvailability, "lumaro.receive")

ReceiveAvailability::ReceiveAvailability(Deps deps, int retryMs, QObject* parent)
    : QObject(parent), m_d(std::move(deps)) {
    // Only the interval is set here; the timer first runs after a failed attempt and then repeats
    // until one succeeds.
    m_retry.setInterval(retryMs);
    connect(&m_retry, &QTimer::timeout, this, &ReceiveAvailability::attempt);
    if (m_d.port) m_port = m_d.port();
    // The notice is a catalogue text: a new language re-reads it.
    connect(&TranslatorManager::instance(), &TranslatorManager::languageChanged, this, [this] {
        if (m_blocked) Q_EMIT changed();
    });
}

ReceiveAvailability* ReceiveAvailability::instance() {
    static auto* self = [] {
        auto& server = WinLocalServerService::instance();
        return new ReceiveAvailability(
            {[&server] { return server.start(); }, [&server] { server.stop(); },
             [&server] { return server.lastError(); },
             [&server] { return server.isRunning() ? server.port() : protocol::kHttpsPort; },
             [](bool on) { WinDiscoveryService::instance().setAnnouncing(on); }});
    }();
    return self;
}

ReceiveAvailability* ReceiveAvailability::create(QQmlEngine*, QJSEngine*) {
    ReceiveAvailability* self = instance();
    // Without this the QML engine would own the object and delete it, although instance() goes on
    // handing it out.
    QQmlEngine::setObjectOwnership(self, QQmlEngine::CppOwnership);
    return self;
}

// Matches English wording in any case, so "Permission denied" gives notAllowed. "in use" is tested
// first and wins when both kinds of words occur; unmatched text falls to other.
ReceiveAvailability::Cause ReceiveAvailability::causeOf(const QString& systemError) {
    const QString e = systemError.toLower();
    if (e.contains(QLatin1String("in use"))) return Cause::portInUse;
    if (e.contains(QLatin1String("protected")) || e.contains(QLatin1String("permission")) ||
        e.contains(QLatin1String("access")) || e.contains(QLatin1String("not allowed")))
        return Cause::notAllowed;
    return Cause::other;
}

QString ReceiveAvailability::noticeFor(const QString& systemError, int port) {
    switch (causeOf(systemError)) {
    case Cause::portInUse:
        return qtTrId("receivingOffPortInUse").arg(port);
    case Cause::notAllowed:
        return qtTrId("receivingOffPortNotAllowed").arg(port);
    case Cause::other:
        break;
    }
    return qtTrId("receivingOffPortUnavailable").arg(port);
}

void ReceiveAvailability::shellCreated() {
    m_shellPresent = true;
    // During a hand-over only the shell's presence is noted, and takeBack() makes the attempt
    // later.
    if (!m_handedOver) attempt();
}

void ReceiveAvailability::shellDisposed() {
    m_shellPresent = false;
    m_retry.stop();
    if (m_d.stop) m_d.stop();
    if (m_blocked) {
        m_blocked = false;
        m_reason.clear();
        if (m_d.setAnnouncing && !m_handedOver) m_d.setAnnouncing(true);
        Q_EMIT changed();
    }
}

void ReceiveAvailability::handOver() {
    if (m_handedOver) return;
    // Set before anything else so that attempt() returns at once from here on.
    m_handedOver = true;
    m_retry.stop();
    // Closing the listener frees the port at once, before the other server binds it.
    if (m_d.stop) m_d.stop();
    if (m_d.setAnnouncing) m_d.setAnnouncing(false);
    m_blocked = false;
    m_reason.clear();
    Q_EMIT changed();
}

void ReceiveAvailability::takeBack() {
    if (!m_handedOver) return;
    m_handedOver = false;
    // Needed here because handOver() cleared m_blocked, and attempt() turns announcing on only
    // when leaving the blocked state. If the attempt fails, it turns announcing off again.
    if (m_d.setAnnouncing) m_d.setAnnouncing(true);
    if (m_shellPresent) attempt();
}

void ReceiveAvailability::attempt() {
    if (m_handedOver) return;
    const bool ok = m_d.start && m_d.start();
    const int port = m_d.port ? m_d.port() : 0;
    if (ok) {
        m_retry.stop();
        const bool was = m_blocked;
        m_blocked = false;
        m_reason.clear();
        m_port = port;
        if (was) {
            qCInfo(lcAvailability) << "receiving again on port" << port;
            if (m_d.setAnnouncing) m_d.setAnnouncing(true);
        }
        Q_EMIT changed();
        return;
    }
    const QString reason = m_d.lastError ? m_d.lastError() : QString();
    // Logging and announcing change only on the step into the blocked state: three failures in a
    // row give one warning but three changed signals, as port or reason may differ each time.
    if (!m_blocked) {
        qCWarning(lcAvailability) << "cannot receive on port" << port << ":" << reason;
        if (m_d.setAnnouncing) m_d.setAnnouncing(false);
    }
    m_blocked = true;
    m_port = port;
    m_reason = reason;
    if (!m_retry.isActive()) m_retry.start();
    Q_EMIT changed();
}

} // namespace lumaro
