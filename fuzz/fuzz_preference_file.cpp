// preferences.json as any process (or a person with an editor) may have left it: the store loads
// it, every holder reads its keys from it, and a write keeps every other value as it was.
#include "core/history/win_history_notifier.h"
#include "core/notify/notifications_notifier.h"
#include "core/settings/preference_holders.h"
#include "core/storage/preference_store.h"
#include "core/storage/shared_json_file.h"
#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace lumaro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // In memory where there is a tmpfs: every input ends in an fsync'd write.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/lumaro-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/lumaro-fuzz-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("preferences.json"));
    QFile::remove(path + QStringLiteral(".corrupt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const JsonFileRead before = readJsonObjectFile(path);
    {
        PreferenceStore store(path);
        FUZZ_CHECK(store.loadFailed() == (before.status != JsonFileRead::Status::ok));
        GeneralPrefsNotifier general(store, [](bool) {});
        TransferPrefsNotifier transfer(store);
        SecurityPrefsNotifier security(store);
        NotificationPrefsNotifier notification(store);
        ExperiencePrefsNotifier experience(store);
        ThemeModeNotifier theme(store);
        AccentColorNotifier accent(store);
        DensityNotifier density(store);
        ReduceMotionNotifier motion(store);
        LanguageNotifier language(store);
        WinHistoryNotifier history(store);
        WinHideHistoryNotifier hide(store);
        NotificationsNotifier notifications(store);
        (void)store.getStringList(QStringLiteral("lumaro_known_devices"));
        (void)store.getInt(QStringLiteral("lumaro_device_color"));

        // One more key: every value that was there reads back unchanged from the file.
        FUZZ_CHECK(store.setBool(QStringLiteral("fuzz_marker"), true));
    }
    const JsonFileRead after = readJsonObjectFile(path);
    FUZZ_CHECK(after.status == JsonFileRead::Status::ok);
    if (before.status == JsonFileRead::Status::ok) {
        for (auto it = before.object.begin(); it != before.object.end(); ++it) {
            if (it.key() == "fuzz_marker" || it.key() == "defaultTransferMode") continue; // ours, migrated
            const auto kept = after.object.find(it.key());
            FUZZ_CHECK(kept != after.object.end() && *kept == it.value());
        }
    }
    return 0;
}
