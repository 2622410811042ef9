#pragma once

#include <QObject>

namespace lumaro {

// Tells when the machine's connectivity changes. Signals are emitted on the owner's thread.
class ConnectivitySource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Begins watching; false when the platform offers no connectivity information.
    virtual bool start() = 0;

Q_SIGNALS:
    // online is false when no connection of any kind is up.
    void changed(bool online);
};

// The platform's view through QNetworkInformation (reachability "Disconnected" is offline).
class NetworkInformationConnectivity : public ConnectivitySource {
    Q_OBJECT
public:
    using ConnectivitySource::ConnectivitySource;
    bool start() override;
};

} // namespace lumaro
