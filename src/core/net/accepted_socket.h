#pragma once

#include <QHostAddress>

namespace lumaro {

// A connection just taken from the listening socket, before anything wraps it: enough to decide
// whether to serve it at all, cheaply, when connections come faster than they may.
QHostAddress peerOfDescriptor(qintptr descriptor);
void closeDescriptor(qintptr descriptor);

} // namespace lumaro
