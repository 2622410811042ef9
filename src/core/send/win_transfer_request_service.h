#pragma once

#include "core/protocol/constants.h"
#include "core/protocol/local_device.h"
#include "core/protocol/transfer_file_info.h"
#include "core/send/win_selected_item.h"

#include <functional>
#include <optional>
#include <QList>
#include <QObject>
#include <QString>

namespace lumaro {

// How one offer ended, and the id the peer gave it.
struct WinTransferRequestResult {
    Q_GADGET
    Q_PROPERTY(Outcome outcome MEMBER outcome)
    Q_PROPERTY(QString transferId READ transferIdText)
    Q_PROPERTY(QString message READ messageText)
public:
    // The order is part of the model.
    enum class Outcome { accepted, declined, timedOut, cancelled, error };
    Q_ENUM(Outcome)

    Outcome outcome = Outcome::error;
    std::optional<QString> transferId; // absent for most errors
    std::optional<QString> message;    // only for errors

    QString transferIdText() const { return transferId.value_or(QString()); }
    QString messageText() const { return message.value_or(QString()); }

    static WinTransferRequestResult failure(const QString& message,
                                            std::optional<QString> transferId = std::nullopt) {
        return {Outcome::error, std::move(transferId), message};
    }

    bool operator==(const WinTransferRequestResult&) const = default;
};

using WinTransferOutcome = WinTransferRequestResult::Outcome;

// Production timings by default; tests shorten them.
struct WinTransferRequestTimings {
    int connectTimeoutMs = 8000;
    int idleTimeoutMs = 200 * 1000;
    int offerTimeoutMs = 12000; // the offer POST, connecting included
    int decisionDeadlineMs =
        protocol::kAnswerWindowSeconds * 1000; // counted from the peer's answer to the offer
    int pollIntervalMs = 400;
    int pollTimeoutMs = 15000;
    int cancelTimeoutMs = 5000;
};

// Offers a selection to a peer through a client pinned to the peer's announced fingerprint, then
// polls until the peer's user answers, the peer forgets the offer, the offer is cancelled or the
// deadline passes. Runs on the event loop of the thread that owns it.
class WinTransferRequestService : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(const WinTransferRequestResult&)>;

    // ownFingerprint is read once per offer for "senderFingerprint".
    explicit WinTransferRequestService(std::function<QString()> ownFingerprint,
                                       WinTransferRequestTimings timings = {}, QObject* parent = nullptr);
    ~WinTransferRequestService() override;

    // Production service: TlsCertService::instance()'s fingerprint, production timings.
    static WinTransferRequestService& instance();

    // Never fails: every failure becomes an `error` result. `done` is called exactly once, never
    // from inside this call. A folder selection must have been expanded into files before.
    void sendRequest(int senderColor, const QString& senderName, const LocalDevice& device,
                     const WinSelectedItem& selection, Completion done);
    // Sets the cancel flag; the running offer notices it before its next poll and withdraws.
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }

    const WinTransferRequestTimings& timings() const { return m_timings; }

    // The "files" entries of the offer for a files or text selection.
    static QList<TransferFileInfo> offerEntries(const WinSelectedItem& selection);
    // A failure text from the client as the user reads it.
    static QString _friendlyError(const QString& error);

    static constexpr const char* kDefaultTextName = "text_message.txt";

private:
    class Offer;
    friend class Offer;

    std::function<QString()> m_ownFingerprint;
    WinTransferRequestTimings m_timings;
    bool m_cancelled = false;
};

} // namespace lumaro

Q_DECLARE_METATYPE(lumaro::WinTransferRequestResult)
