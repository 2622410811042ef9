#pragma once

#include "core/history/transfer_item.h"

#include <functional>
#include <QObject>
#include <QTimer>

namespace lumaro {

class PreferenceStore;
class SecureStore;

// The cloud-transfer history, newest first, kept in the secure store under "transfer_history".
// Loading starts on the next turn of the event loop; every operation waits for it (and for the
// one-time clear of a first run) before it touches the list. Changes are written once the list
// has been quiet for the save delay (500 ms in production), and a write still pending when the
// holder is destroyed happens then.
class HistoryNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumaro::HistoryState state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadFinished)
public:
    static constexpr const char* kStoreKey = "transfer_history";
    static constexpr int kSaveDelayMs = 500;

    HistoryNotifier(SecureStore& secureStore, PreferenceStore& preferences, int saveDelayMs = kSaveDelayMs,
                    QObject* parent = nullptr);
    ~HistoryNotifier() override;

    const HistoryState& state() const { return m_state; }
    const QList<TransferItem>& items() const { return m_state.items; }
    bool isLoaded() const { return m_loaded; }
    bool hasPendingSave() const { return m_saveTimer.isActive(); }

    // Adds the record first, dropping an older record with the same transfer code (any letter case).
    void addTransfer(const TransferItem& item);
    // Merges the account's sent cloud transfers as the cloud API lists them (an array of objects).
    void mergeBackendSentTransfers(const nlohmann::ordered_json& entries);
    // Empties the list once per installation.
    void clearOnFirstRun();
    // Runs fn once the initial load has finished (at once when it already has).
    void whenLoaded(std::function<void()> fn);

    static QString _formatBytes(double size);
    static QString _inferFileType(const QString& name, const std::optional<QString>& declaredType);
    // The entry's creation time, or `now` when it has none that parses.
    static QDateTime _parseBackendTimestamp(const nlohmann::ordered_json& entry,
                                            const QDateTime& now = QDateTime::currentDateTime());
    // The merge rule on a plain list, for callers (and tests) that hold one.
    static QList<TransferItem> mergeSentEntries(QList<TransferItem> current,
                                                const nlohmann::ordered_json& entries,
                                                const QDateTime& now = QDateTime::currentDateTime());

Q_SIGNALS:
    void stateChanged();
    void loadFinished();

private:
    void _load();
    void _clearIfFirstRun();
    void _replace(QList<TransferItem> items);
    void _scheduleSave();
    void _save();

    SecureStore& m_secureStore;
    PreferenceStore& m_preferences;
    HistoryState m_state;
    bool m_loaded = false;
    QList<std::function<void()>> m_waiting;
    QTimer m_saveTimer;
};

} // namespace lumaro
