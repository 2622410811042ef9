/*
 * Folds the endings of a pinned TLS handshake into one verdict: socket signals, the deadline and
 * the loss of `context` all run `finish`, and the first decides.
 */
#include "core/receive/sender_check.h"

#include "core/net/pinned_ssl_socket.h"

#include <memory>
#include <QPointer>
#include <QTimer>

namespace lumaro {

void checkSenderFingerprint(const QString& address, quint16 port, const QString& fingerprint, int timeoutMs,
                            QObject* context, std::function<void(bool)> done) {
    auto* socket = new PinnedSslSocket(fingerprint);
    auto* deadline = new QTimer(socket);
    // Shared, since each connection holds its own copy of `finish`.
    auto settled = std::make_shared<bool>(false);
    QPointer<QObject> owner(context);
    auto finish = [socket, settled, owner, done = std::move(done)](bool ok) {
        if (*settled) return;
        *settled = true;
        socket->abort();
        // Deferred, as a signal of this socket may be running; the timer, its child, goes too.
        socket->deleteLater();
        // Destroying `context` has already cleared `owner`, so that ending only cleans up.
        if (owner && done) done(ok);
    };
    QObject::connect(socket, &PinnedSslSocket::trusted, socket, [finish] { finish(true); });
    QObject::connect(socket, &PinnedSslSocket::rejected, socket, [finish] { finish(false); });
    QObject::connect(socket, &QAbstractSocket::errorOccurred, socket, [finish] { finish(false); });
    QObject::connect(deadline, &QTimer::timeout, socket, [finish] { finish(false); });
    if (context) QObject::connect(context, &QObject::destroyed, socket, [finish] { finish(false); });
    deadline->setSingleShot(true);
    deadline->start(timeoutMs);
    if (fingerprint.isEmpty() || address.isEmpty() || port == 0) {
        // Port 0, for instance, fails from the event loop without a connection attempt.
        QTimer::singleShot(0, socket, [finish] { finish(false); });
        return;
    }
    socket->connectToHostEncrypted(address, port);
}

} // namespace lumaro
