#pragma once

#include "core/cloud/file_save_service.h"
#include "core/receive/local_server_service.h"
#include "core/transfer/local_incoming_transfer.h"

#include <functional>
#include <optional>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

class QJSEngine;
class QQmlEngine;

namespace lumaro {

class HistoryNotifier;

// One row of the receipt: a file as it was filed, or one that could not be.
struct ReceiptRow {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString sizeText MEMBER sizeText)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(bool failed MEMBER failed)
    Q_PROPERTY(QString error MEMBER error)
public:
    QString name;
    QString sizeText;
    QString icon;
    QColor color;
    bool failed = false;
    QString error; // "Save failed"
    bool operator==(const ReceiptRow&) const = default;
};

// What the progress banner shows of the transfer it follows; replaced whole on every change.
struct ReceiveBannerState {
    Q_GADGET
    Q_PROPERTY(bool open MEMBER open)
    Q_PROPERTY(Phase phase MEMBER phase)
    Q_PROPERTY(bool minimised MEMBER minimised)
    Q_PROPERTY(QString transferId MEMBER transferId)
    Q_PROPERTY(QString senderName MEMBER senderName)
    Q_PROPERTY(int senderColor MEMBER senderColor)
    Q_PROPERTY(QString senderInitials MEMBER senderInitials)
    Q_PROPERTY(double progress MEMBER progress)
    Q_PROPERTY(QString percentText MEMBER percentText)
    Q_PROPERTY(QString speedText MEMBER speedText)
    Q_PROPERTY(QString etaText MEMBER etaText)
    Q_PROPERTY(int fileNumber MEMBER fileNumber)
    Q_PROPERTY(int totalFiles MEMBER totalFiles)
    Q_PROPERTY(QString currentFileName MEMBER currentFileName)
    Q_PROPERTY(QString bytesText MEMBER bytesText)
    Q_PROPERTY(int savedCount MEMBER savedCount)
    Q_PROPERTY(int saveTotal MEMBER saveTotal)
    Q_PROPERTY(QString cancelledTextKey MEMBER cancelledTextKey)
    Q_PROPERTY(int receivedCount MEMBER receivedCount)
    Q_PROPERTY(QString totalSizeText MEMBER totalSizeText)
    Q_PROPERTY(QString savedToText MEMBER savedToText)
    Q_PROPERTY(QString transferTimeText MEMBER transferTimeText)
    Q_PROPERTY(QString avgSpeedText MEMBER avgSpeedText)
    Q_PROPERTY(QString avgSpeedKey MEMBER avgSpeedKey)
    Q_PROPERTY(QVariantList rows MEMBER rows)
    Q_PROPERTY(QString resultMessage MEMBER resultMessage)
    // Named tests of the phase, so that views never compare numbers.
    Q_PROPERTY(bool isReceiving READ isReceiving)
    Q_PROPERTY(bool isSaving READ isSaving)
    Q_PROPERTY(bool isReceipt READ isReceipt)
    Q_PROPERTY(bool isCancelled READ isCancelled)
public:
    enum class Phase { receiving, saving, receipt, cancelled };
    Q_ENUM(Phase)
    bool isReceiving() const { return phase == Phase::receiving; }
    bool isSaving() const { return phase == Phase::saving; }
    bool isReceipt() const { return phase == Phase::receipt; }
    bool isCancelled() const { return phase == Phase::cancelled; }

    bool open = false;
    Phase phase = Phase::receiving;
    bool minimised = false;
    QString transferId;
    QString senderName;
    int senderColor = 0;
    QString senderInitials;
    double progress = 0;
    QString percentText;
    QString speedText;  // "12.3 MB/s"
    QString etaText;    // "2m 5s", "42s" or "—"
    int fileNumber = 1; // "File <fileNumber> of <totalFiles>"
    int totalFiles = 0;
    QString currentFileName;
    QString bytesText; // "12.3 MB / 40.0 MB"
    int savedCount = 0;
    int saveTotal = 0;
    QString cancelledTextKey; // youCancelledTransfer, senderCancelledTransfer, transferStoppedEarly
    // The receipt.
    int receivedCount = 0;
    QString totalSizeText;
    QString savedToText;
    QString transferTimeText;
    QString avgSpeedText;  // "12.3 MB/s" or "—"; empty when avgSpeedKey names the text
    QString avgSpeedKey;   // "lessThanOneSecond" for a transfer faster than the clock tells
    QVariantList rows;     // ReceiptRow
    QString resultMessage; // the session's, once it ended
    bool operator==(const ReceiveBannerState&) const = default;
};

// The banner of one accepted transfer: shows the core session that receives, files and records
// it, and tells the user (notification, sound) when it ends.
class MobileReceiveSession : public QObject {
    Q_OBJECT
public:
    struct Deps {
        std::function<std::optional<FileSaveResult>(const QString& path)> saveFile;
        HistoryNotifier* history = nullptr;
        // The application's own: `history` is that of the state container when the receive starts.
        bool historyOfApp = false;
        std::function<bool()> hideHistory;
        std::function<void(int savedCount, const QString& senderName)> notifyComplete;
        std::function<void()> playComplete;
        int savingDelayMs = 300;
        int closeAfterOwnCancelMs = 1500;
    };
    MobileReceiveSession(const IncomingTransferRequest& request, LocalServerService* server, Deps deps,
                         QObject* parent = nullptr);

    const ReceiveBannerState& state() const { return m_state; }
    QString transferId() const { return m_state.transferId; }
    bool finished() const { return m_transfer->finished(); }
    const LocalIncomingTransfer& transfer() const { return *m_transfer; }
    void setMinimised(bool minimised);
    // The user confirmed "Cancel Transfer": this transfer ends for both devices.
    void cancelByUser() { m_transfer->cancelByUser(); }
    // The server is about to stop: what arrived is filed now, synchronously.
    void flush() { m_transfer->flush(); }

    // Test hooks: the server's events.
    void _onProgress(const ReceiveProgress& progress) { m_transfer->onProgress(progress); }
    void _onComplete(const TransferCompleteEvent& event) { m_transfer->onComplete(event); }
    void _onCancelled(const TransferCancelledEvent& event) { m_transfer->onCancelled(event); }

Q_SIGNALS:
    void changed();
    // The banner of an own cancel goes away by itself.
    void closeRequested();
    // Nothing is left to do: filed, recorded, or cancelled.
    void ended();

private:
    void follow();
    void showEnd();
    void set(ReceiveBannerState next);

    Deps m_d;
    LocalIncomingTransfer* m_transfer = nullptr;
    ReceiveBannerState m_state;
};

// The progress banner of the mobile-flavour receive stack, one for the process. show() starts a
// session for an accepted offer and shows it, replacing the banner of an earlier one (which
// still runs to its end and files its files).
class ReceiveProgressOverlay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(lumaro::ReceiveBannerState state READ state NOTIFY stateChanged)
public:
    explicit ReceiveProgressOverlay(MobileReceiveSession::Deps deps, QObject* parent = nullptr);
    static ReceiveProgressOverlay* instance();
    static ReceiveProgressOverlay* create(QQmlEngine*, QJSEngine*);
    void setDeps(MobileReceiveSession::Deps deps) { m_deps = std::move(deps); }

    ReceiveBannerState state() const;
    void show(const IncomingTransferRequestPtr& request);
    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void toggleMinimised();
    Q_INVOKABLE void cancelTransfer();
    // Files what every session has received, synchronously (before the server stops).
    void flush();
    MobileReceiveSession* shown() const { return m_shown; }
    QList<MobileReceiveSession*> sessions() const { return m_sessions; }

    // "—" at 0, "42s", "2m 5s".
    static QString etaText(qint64 seconds);

Q_SIGNALS:
    void stateChanged();

private:
    MobileReceiveSession::Deps m_deps;
    QList<MobileReceiveSession*> m_sessions;
    QPointer<MobileReceiveSession> m_shown;
};

} // namespace lumaro
