// The in-app notification list (preference "lm_notifications_v1").
#include "core/notify/notifications_notifier.h"
#include "fuzz_support.h"

using namespace lumaro;

// Decodes arbitrary text as a stored notification list; text that is refused passes, while an
// accepted list must come back equal after being encoded and decoded again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto items = NotificationsNotifier::decode(text)) {
        const auto again = NotificationsNotifier::decode(NotificationsNotifier::encode(*items));
        FUZZ_CHECK(again && *again == *items);
    }
    return 0;
}
