/*
 * Adapts Qt's process-wide network information object to the connectivity interface, reducing its
 * reachability levels to online or offline.
 */
#include "core/update/connectivity_source.h"

#include <QNetworkInformation>

namespace lumaro {

bool NetworkInformationConnectivity::start() {
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend()) return false;
    auto* info = QNetworkInformation::instance();
    if (!info) return false;
    connect(info, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability r) {
                // Partial levels such as Local and Site count as online; Unknown does too, while
                // isOnline() answers nothing for it.
                Q_EMIT changed(r != QNetworkInformation::Reachability::Disconnected);
            });
    return true;
}

std::optional<bool> NetworkInformationConnectivity::isOnline() const {
    const auto* info = QNetworkInformation::instance();
    if (!info || info->reachability() == QNetworkInformation::Reachability::Unknown) return std::nullopt;
    return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

} // namespace lumaro
