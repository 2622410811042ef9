/*
 * Asks the user before a send whose size on disk exceeds the chosen threshold. The preference text
 * becomes a byte limit, promptFor compares it with the summed file sizes, and
 * confirmLargeFilesIfNeeded either answers at once or opens the dialog. PendingAnswer then makes
 * sure the caller hears back once, even if the dialog or the asking object disappears.
 */
#include "core/send/large_transfer_confirmation.h"
#include "core/settings/preference_keys.h"

#include "core/storage/preference_store.h"
#include "core/util/transfer_texts.h"

#include <memory>
#include <QDebug>
#include <QFileInfo>

namespace lumaro {

namespace large_transfer {

std::optional<qint64> thresholdBytes(const QString& preference) {
    // The 64-bit type keeps the products from overflowing an int: "5 GB" is 5368709120 bytes.
    constexpr qint64 mb = 1024 * 1024;
    if (preference == QLatin1String("100 MB")) return 100 * mb;
    if (preference == QLatin1String("500 MB")) return 500 * mb;
    if (preference == QLatin1String("1 GB")) return 1024 * mb;
    if (preference == QLatin1String("5 GB")) return 5 * 1024 * mb;
    // Any other text means no limit, so promptFor returns without touching the files.
    return std::nullopt;
}

QString sizeText(qint64 bytes) {
    return transfer_texts::megabytesText(bytes);
}

qint64 totalSizeOnDisk(const QStringList& paths) {
    qint64 total = 0;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // Paths that are not regular files add nothing to the total; they are logged and the sum
        // goes on.
        if (info.isFile()) {
            total += info.size();
            continue;
        }
        const QString why = !info.exists() ? QStringLiteral("no such file")
                            : info.isDir() ? QStringLiteral("is a directory")
                                           : QStringLiteral("not a regular file");
        qDebug().noquote() << QString::fromLatin1(kSilentErrorPrefix) +
                                  QStringLiteral("cannot read the length of \"%1\": %2").arg(path, why);
    }
    return total;
}

std::optional<LargeTransferPrompt> promptFor(const QStringList& paths, const QString& preference) {
    const auto threshold = thresholdBytes(preference);
    if (!threshold) return std::nullopt;
    const qint64 total = totalSizeOnDisk(paths);
    // Reaching the limit exactly does not ask: at "100 MB", 104857600 bytes pass and one more
    // prompts.
    if (total <= *threshold) return std::nullopt;

    const qsizetype count = paths.size();
    LargeTransferPrompt prompt;
    prompt.title = QStringLiteral("Large Transfer Warning");
    prompt.message = QStringLiteral("Total transfer size is %1, which exceeds your %2 warning threshold.")
                         .arg(sizeText(total), preference);
    prompt.detail =
        QStringLiteral("%1 file%2 selected.").arg(count).arg(count >= 2 ? QStringLiteral("s") : QString());
    prompt.cancelLabel = QStringLiteral("Cancel");
    prompt.confirmLabel = QStringLiteral("Send Anyway");
    prompt.totalBytes = total;
    prompt.thresholdBytes = *threshold;
    return prompt;
}

} // namespace large_transfer

namespace {

// Resolves the question exactly once. A dialog that lets go of its answer callback without calling
// it resolves to false here, so the caller never waits forever.
class PendingAnswer {
public:
    PendingAnswer(QPointer<QObject> asker, LargeTransferAnswer done)
        : m_asker(asker), m_done(std::move(done)) {}
    // Runs when the last copy of the dialog's callback is released; after an earlier answer it has
    // no effect.
    ~PendingAnswer() { resolve(false); }
    PendingAnswer(const PendingAnswer&) = delete;
    PendingAnswer& operator=(const PendingAnswer&) = delete;

    void watch(QMetaObject::Connection c) { m_watch = c; }
    void resolve(bool proceed) {
        if (!m_done) return;
        QObject::disconnect(m_watch);
        // Emptied before the call, so a nested or repeated resolve() finds nothing left to run.
        auto done = std::exchange(m_done, nullptr);
        // A yes counts only while the asking object still exists.
        done(proceed && !m_asker.isNull());
    }

private:
    QPointer<QObject> m_asker;
    LargeTransferAnswer m_done;
    QMetaObject::Connection m_watch;
};

} // namespace

void confirmLargeFilesIfNeeded(const QStringList& paths, PreferenceStore& store, QPointer<QObject> asker,
                               const LargeTransferDialog& dialog, LargeTransferAnswer done) {
    const QString preference = prefs::fileSizeWarning.read(store);
    const auto prompt = large_transfer::promptFor(paths, preference);
    if (!prompt) {
        done(true);
        return;
    }
    // With a prompt due but nobody to ask, the send is refused, not waved through.
    if (asker.isNull() || !dialog) {
        done(false);
        return;
    }
    auto pending = std::make_shared<PendingAnswer>(asker, std::move(done));
    // The connection must hold only a weak reference: a shared one would keep the answer alive as
    // long as the asker, and a dropped callback would no longer resolve it.
    std::weak_ptr<PendingAnswer> weak = pending;
    pending->watch(QObject::connect(asker.data(), &QObject::destroyed, [weak] {
        if (auto p = weak.lock()) p->resolve(false);
    }));
    dialog(*prompt, [pending](bool proceed) { pending->resolve(proceed); });
}

} // namespace lumaro
