/*
 * Answers whether the connection runs over Wi-Fi from Qt's network information, loading a backend
 * that can report the medium only when none is loaded yet.
 */
#include "core/cloud/wifi_connectivity.h"

#include <QNetworkInformation>

namespace lumaro {

bool WifiConnectivity::isOnWifi() {
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::TransportMedium))
        return false;
    auto* info = QNetworkInformation::instance();
    return info && info->supports(QNetworkInformation::Feature::TransportMedium) &&
           info->transportMedium() == QNetworkInformation::TransportMedium::WiFi;
}

} // namespace lumaro
