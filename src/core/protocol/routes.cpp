/*
 * Builds request targets from fixed prefixes and percent-encoded segments; a "/" in a file name
 * becomes %2F and adds no segment, and the prefixes must stay in step with the patterns that the
 * servers route.
 */
#include "core/protocol/routes.h"

#include "core/protocol/uri_component.h"

namespace lumaro::protocol::routes {

QByteArray resultTarget(const QString& transferId) {
    return "/transfer/result/" + encodeUriComponent(transferId);
}

QByteArray sendTarget(const QString& transferId, const QString& fileName) {
    return "/transfer/send/" + encodeUriComponent(transferId) + "/" + encodeUriComponent(fileName);
}

QByteArray cancelTarget(const QString& transferId) {
    return "/transfer/cancel/" + encodeUriComponent(transferId);
}

} // namespace lumaro::protocol::routes
