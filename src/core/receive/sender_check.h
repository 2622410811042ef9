#pragma once

#include <functional>
#include <QObject>
#include <QString>

namespace lumaro {

// The fingerprint in an offer is only what the sender says, and every device's fingerprint is in
// its announcements for anyone to copy. Before a known device's offer is taken without asking,
// the address the offer came from must prove it holds that certificate: a TLS handshake with the
// receive server there, pinned to the fingerprint. No request byte is sent.
//
// `done(true)` only when the handshake completed with that certificate; false on a mismatch, a
// refused or silent connection, or after `timeoutMs`. Called exactly once, never from inside the
// call; not at all once `context` is gone.
void checkSenderFingerprint(const QString& address, quint16 port, const QString& fingerprint, int timeoutMs,
                            QObject* context, std::function<void(bool holdsIt)> done);

} // namespace lumaro
