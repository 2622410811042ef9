/*
 * Posts abort() through a zero-delay timer whose context is the socket itself.
 */
#include "core/net/socket_cut.h"

#include <QSslSocket>
#include <QTimer>

namespace lumaro {

void cutConnection(QSslSocket* socket) {
    if (!socket) return;
    QTimer::singleShot(0, socket, [socket] { socket->abort(); });
}

} // namespace lumaro
