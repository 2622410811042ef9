/*
 * Turns one transfer offer into a state that views can observe. send() hands the offer to the
 * service, whose callback brings the result back, and each step installs a whole new state through
 * _set(), which emits stateChanged only when the value differs. The m_run counter ties an answer
 * to the send() that asked for it, so an answer that comes after reset() is dropped. The two
 * selection functions stand apart from this state and only word a selection for display.
 */
#include "core/send/win_request_notifier.h"

#include "core/identity/device_name_utils.h"
#include "core/util/transfer_texts.h"

#include <QPointer>

namespace lumaro {

QString WinRequestState::messageFor(const WinTransferRequestResult& result) {
    switch (result.outcome) {
    case WinTransferOutcome::accepted:
        return QStringLiteral("Accepted.");
    case WinTransferOutcome::declined:
        return QStringLiteral("Transfer declined.");
    case WinTransferOutcome::timedOut:
        return QStringLiteral("Transfer request timed out.");
    case WinTransferOutcome::cancelled:
        return QStringLiteral("Transfer request cancelled.");
    case WinTransferOutcome::error:
        break;
    }
    // Only the error outcome gets here. Its message, when the service gave one, is shown as it is,
    // so it must already be fit for the user to read.
    return result.message.value_or(QStringLiteral("Connection error."));
}

WinRequestNotifier::WinRequestNotifier(WinTransferRequestService& service, QObject* parent)
    : QObject(parent), m_service(service), m_senderName([] { return DeviceNameUtils::getDeviceName(); }),
      m_senderColor([] { return DeviceNameUtils::getDeviceColorIndex(); }) {
    qRegisterMetaType<WinRequestState>();
}

void WinRequestNotifier::setSenderIdentity(std::function<QString()> name, std::function<int()> colorIndex) {
    m_senderName = std::move(name);
    m_senderColor = std::move(colorIndex);
}

void WinRequestNotifier::send(const LocalDevice& device, const WinSelectedItem& selection) {
    if (m_state.phase == WinRequestPhase::requesting) return;
    // Taken before the state changes: _set() runs its slots synchronously, and a reset() called
    // from one of them must already count against this run.
    const quint64 run = ++m_run;
    _set({WinRequestPhase::requesting, device.name, std::nullopt, std::nullopt, std::nullopt});
    const QString name = m_senderName ? m_senderName() : QString();
    const int color = m_senderColor ? m_senderColor() : 0;
    // The answer may come after this notifier is gone; the guarded pointer then reads null and the
    // callback does nothing.
    QPointer<WinRequestNotifier> self(this);
    m_service.sendRequest(color, name, device, selection,
                          [self, run, deviceName = device.name](const WinTransferRequestResult& result) {
                              // A reset meanwhile means nobody waits for this answer any more.
                              if (!self || self->m_run != run) return;
                              self->_set({WinRequestPhase::done, deviceName,
                                          WinRequestState::messageFor(result), result.outcome,
                                          result.transferId});
                          });
}

// Leaves the state alone. The phase stays at requesting until the callback given in send() reports
// an ending, or until reset().
void WinRequestNotifier::cancelRequest() {
    m_service.cancel();
}

// Does not call the service, so an offer under way is not stopped by this; the raised run number
// only makes its answer go unheard.
void WinRequestNotifier::reset() {
    ++m_run;
    _set({});
}

void WinRequestNotifier::_set(WinRequestState next) {
    if (next == m_state) return;
    m_state = std::move(next);
    Q_EMIT stateChanged();
}

QString WinRequestNotifier::selectionTitle(const WinSelectedItem& selection) {
    if (selection.type == WinSelectionType::text) return QStringLiteral("Text message");
    const int count = selection.fileCount();
    if (count == 0) return QStringLiteral("No files");
    if (count == 1) return selection.files->first().name;
    return QStringLiteral("%1 files").arg(count);
}

QString WinRequestNotifier::selectionDetail(const WinSelectedItem& selection) {
    if (selection.type == WinSelectionType::text) {
        const qsizetype n = selection.textValue().size(); // UTF-16 code units
        return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? QStringLiteral("character")
                                                         : QStringLiteral("characters"));
    }
    // fileCount() is 0 for an unset list too, so a folder item gets an empty detail, and the list
    // is dereferenced below only when it exists.
    if (selection.fileCount() == 0) return {};
    qint64 total = 0;
    for (const PickedFile& f : *selection.files)
        total += f.size;
    return transfer_texts::sizeText(total);
}

} // namespace lumaro
