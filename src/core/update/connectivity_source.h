#pragma once

#include <optional>
#include <QObject>

namespace lumaro {

// Tells when the machine's connectivity changes. Signals are emitted on the owner's thread.
class ConnectivitySource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Begins watching; false when the platform offers no connectivity information.
    virtual bool start() = 0;
    // The state right now, once started; nothing when the platform does not know.
    virtual std::optional<bool> isOnline() const { return std::nullopt; }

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
    std::optional<bool> isOnline() const override;
};

} // namespace lumaro
