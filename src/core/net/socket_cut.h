#pragma once

class QSslSocket;

namespace lumaro {

// Aborts a TLS socket on the next turn of the event loop. Callers are often inside one of the
// socket's own signals (bytesWritten is emitted from within its flush): aborting there frees the
// TLS session under Qt's feet and crashes. A socket deleted before then is closed by its deletion.
void cutConnection(QSslSocket* socket);

} // namespace lumaro
