#pragma once

#include <QByteArray>
#include <QString>

// The paths of the LAN protocol: the patterns both receive servers route, and the request targets
// every client writes for a transfer.
namespace lumaro::protocol::routes {

constexpr const char* kRequest = "/transfer/request";
constexpr const char* kResult = "/transfer/result/:transferId";
constexpr const char* kSend = "/transfer/send/:transferId/:filename";
constexpr const char* kCancel = "/transfer/cancel/:transferId";
// The mobile-flavour server's two more.
constexpr const char* kProgress = "/transfer/progress/:transferId";
constexpr const char* kPeers = "/discovery/peers";

// Targets for a transfer id (and file name) as the peer gave them, each percent-encoded as one
// path segment: a hostile id cannot reshape the path.
QByteArray resultTarget(const QString& transferId);
QByteArray sendTarget(const QString& transferId, const QString& fileName);
QByteArray cancelTarget(const QString& transferId);

} // namespace lumaro::protocol::routes
