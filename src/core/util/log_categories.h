#pragma once

#include <QLoggingCategory>

// One category per subsystem, so that a user can turn on the log of one of them, e.g.
// QT_LOGGING_RULES="lumaro.receive.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcReceive)   // lumaro.receive: receive servers, offers, uploads
Q_DECLARE_LOGGING_CATEGORY(lcSend)      // lumaro.send: offer and upload clients
Q_DECLARE_LOGGING_CATEGORY(lcDiscovery) // lumaro.discovery: announcements, peer tables, gossip
Q_DECLARE_LOGGING_CATEGORY(lcStorage)   // lumaro.storage: preference and secure stores
Q_DECLARE_LOGGING_CATEGORY(lcTransfer)  // lumaro.transfer: transfer sessions
Q_DECLARE_LOGGING_CATEGORY(lcIdentity)  // lumaro.identity: the device certificate and fingerprint
Q_DECLARE_LOGGING_CATEGORY(lcApp)       // lumaro.app: the window, its flows and its shell
