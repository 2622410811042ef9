#pragma once

#include "core/update/connectivity_source.h"

namespace lumaro {

// The platform's connectivity information, also asked which medium carries the connection.
class WifiConnectivity : public NetworkInformationConnectivity {
    Q_OBJECT
public:
    using NetworkInformationConnectivity::NetworkInformationConnectivity;
    // True only when the platform says the connection runs over Wi-Fi; unknown counts as not.
    bool isOnWifi();
};

} // namespace lumaro
