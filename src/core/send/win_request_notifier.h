#pragma once

#include "core/protocol/local_device.h"
#include "core/send/win_selected_item.h"
#include "core/send/win_transfer_request_service.h"

#include <functional>
#include <optional>
#include <QObject>
#include <QString>

namespace lumaro {

// The offer in progress, replaced whole on every change.
struct WinRequestState {
    Q_GADGET
    Q_PROPERTY(Phase phase MEMBER phase)
    Q_PROPERTY(QString deviceName READ deviceNameText)
    Q_PROPERTY(QString message READ messageText)
    Q_PROPERTY(bool hasMessage READ hasMessage)
    Q_PROPERTY(lumaro::WinTransferRequestResult::Outcome outcome READ outcomeValue)
    Q_PROPERTY(bool hasOutcome READ hasOutcome)
    Q_PROPERTY(QString transferId READ transferIdText)
    Q_PROPERTY(bool isRequesting READ isRequesting)
    Q_PROPERTY(bool isDone READ isDone)
public:
    enum class Phase { idle, requesting, done };
    Q_ENUM(Phase)

    Phase phase = Phase::idle;
    std::optional<QString> deviceName;
    std::optional<QString> message;
    std::optional<WinTransferOutcome> outcome;
    std::optional<QString> transferId;

    bool isRequesting() const { return phase == Phase::requesting; }
    bool isDone() const { return phase == Phase::done; }
    QString deviceNameText() const { return deviceName.value_or(QString()); }
    QString messageText() const { return message.value_or(QString()); }
    bool hasMessage() const { return message.has_value(); }
    // `error` while no outcome is known; read hasOutcome first.
    WinTransferOutcome outcomeValue() const { return outcome.value_or(WinTransferOutcome::error); }
    bool hasOutcome() const { return outcome.has_value(); }
    QString transferIdText() const { return transferId.value_or(QString()); }

    // The text shown when an offer ended this way.
    static QString messageFor(const WinTransferRequestResult& result);

    bool operator==(const WinRequestState&) const = default;
};

using WinRequestPhase = WinRequestState::Phase;

// Wraps one offer at a time in observable state for the waiting dialog and the send flow.
// stateChanged is emitted synchronously after each replacement.
class WinRequestNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumaro::WinRequestState state READ state NOTIFY stateChanged)
public:
    explicit WinRequestNotifier(WinTransferRequestService& service, QObject* parent = nullptr);

    const WinRequestState& state() const { return m_state; }

    // Where the offer's sender name and colour come from; DeviceNameUtils by default.
    void setSenderIdentity(std::function<QString()> name, std::function<int()> colorIndex);

    // Ignored while an offer is being asked; otherwise asks the peer and ends in `done`.
    void send(const LocalDevice& device, const WinSelectedItem& selection);
    Q_INVOKABLE void cancelRequest();
    Q_INVOKABLE void reset();

    // What the waiting dialog writes about the selection: "Text message", "No files", the file's
    // name, or "3 files"; under it the character count of a text or the size of the files.
    Q_INVOKABLE static QString selectionTitle(const lumaro::WinSelectedItem& selection);
    Q_INVOKABLE static QString selectionDetail(const lumaro::WinSelectedItem& selection);

Q_SIGNALS:
    void stateChanged();

private:
    void _set(WinRequestState next);

    WinTransferRequestService& m_service;
    std::function<QString()> m_senderName;
    std::function<int()> m_senderColor;
    WinRequestState m_state;
    quint64 m_run = 0;
};

} // namespace lumaro

Q_DECLARE_METATYPE(lumaro::WinRequestState)
