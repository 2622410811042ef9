#pragma once

#include "core/protocol/constants.h"
#include "core/transfer/local_transfer_history.h"

namespace lumaro {

class AppRouter;
class HistoryNotifier;
class LocalTransferClient;
class PreferenceStore;
class SecurityPrefsNotifier;

// What the mobile-flavour send screens work with. A screen made by QML takes the application's
// own (the state container's holders and the production client); tests hand in their own.
struct LocalSendDeps {
    AppRouter* router = nullptr;
    LocalTransferClient* client = nullptr;
    PreferenceStore* store = nullptr;
    HistoryNotifier* history = nullptr;
    SecurityPrefsNotifier* security = nullptr;

    static LocalSendDeps fromApp();
    // Where these screens' sends are recorded when they end.
    LocalTransferHistory sendHistory() const;
};

// The waits of the screens; tests shorten them.
struct LocalSendTimings {
    int startDelayMs = 300; // after the first frame, before listing and confirming
    int countdownFrom = protocol::kAnswerWindowSeconds; // seconds to accept
    int countdownTickMs = 1000;
    int minProgressGapMs = 150; // reports closer than this to the last shown one are skipped
    int completeDelayMs = 500;  // done shown this long before the completion screen
    int multiCompleteDelayMs = 600;
};

} // namespace lumaro
