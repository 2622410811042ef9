#pragma once

#include "core/discovery/win_discovery_service.h"

#include <optional>
#include <QString>
#include <QStringList>

namespace lumaro::cli {

// One send of the same files to several devices at once.
struct MultiSendRequest {
    QStringList targets;               // names or IPv4 addresses as typed, each once
    QStringList filePaths;             // every file, folders already expanded
    std::optional<QString> folderName; // when the selection is one folder
    double waitSeconds = 5;
    QString ownName;
    WinDiscoveryConfig discovery;
    bool stats = false;
    bool acceptChangedIdentity = false;
};

// Finds every target through discovery, then sends to all of them at once through the
// mobile-flavour client, one progress line per device. Returns the exit code.
int runMultiSend(const MultiSendRequest& request);

} // namespace lumaro::cli
