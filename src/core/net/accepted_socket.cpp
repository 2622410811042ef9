/*
 * Works directly on raw socket descriptors with the platform's socket calls, so a connection can
 * be looked up or closed without creating a Qt socket object.
 */
#include "core/net/accepted_socket.h"

#include <QtGlobal>

#if defined(Q_OS_WIN)
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace lumaro {

QHostAddress peerOfDescriptor(qintptr descriptor) {
    // sockaddr_storage has room for an IPv4 or an IPv6 address; a failed lookup returns a null
    // QHostAddress.
    sockaddr_storage address{};
#if defined(Q_OS_WIN)
    int length = sizeof address;
    if (::getpeername(SOCKET(descriptor), reinterpret_cast<sockaddr*>(&address), &length) != 0) return {};
#else
    socklen_t length = sizeof address;
    if (::getpeername(int(descriptor), reinterpret_cast<sockaddr*>(&address), &length) != 0) return {};
#endif
    return QHostAddress(reinterpret_cast<const sockaddr*>(&address));
}

void closeDescriptor(qintptr descriptor) {
#if defined(Q_OS_WIN)
    ::closesocket(SOCKET(descriptor));
#else
    ::close(int(descriptor));
#endif
}

} // namespace lumaro
