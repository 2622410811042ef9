// Stored histories: the desktop list (preference "win_local_history") and the cloud-transfer list
// (secure store "transfer_history"), as any earlier or foreign version may have written them.
#include "core/history/transfer_item.h"
#include "core/history/win_history_notifier.h"
#include "fuzz_support.h"

using namespace lumaro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    if (const auto items = WinHistoryNotifier::decode(QString::fromUtf8(bytes))) {
        // Written back and read again, the list is the same.
        const auto again = WinHistoryNotifier::decode(WinHistoryNotifier::encode(*items));
        FUZZ_CHECK(again && *again == *items);
    }
    const auto parsed = nlohmann::ordered_json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (parsed.is_array()) {
        for (const auto& entry : parsed) {
            if (const auto item = TransferItem::fromJson(entry)) {
                const auto again = TransferItem::fromJson(item->toJson());
                FUZZ_CHECK(again && *again == *item);
            }
        }
    }
    return 0;
}
