#pragma once

#include "core/transfer/transfer_stage.h"

#include <QElapsedTimer>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

namespace lumaro {

// What a transfer overlay shows as its holder's phase moves: progress while active, the summary
// after a successful end, closed (once) after any other end. Phases are the holder's stage
// (TransferStage); `activePhase` and `donePhase` default to its "active" and "done".
class TransferOverlayModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int activePhase MEMBER m_activePhase NOTIFY changed)
    Q_PROPERTY(int donePhase MEMBER m_donePhase NOTIFY changed)
    // Its own signal: the frame restarts its entrance on it, so progress must not emit it.
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY changed)
    Q_PROPERTY(bool minimised READ minimised NOTIFY changed)
    Q_PROPERTY(QVariant snapshot READ snapshot NOTIFY changed)
public:
    explicit TransferOverlayModel(QObject* parent = nullptr);
    bool isOpen() const { return m_open; }
    bool complete() const { return m_complete; }
    bool minimised() const { return m_minimised; }
    QVariant snapshot() const { return m_snapshot; }
    // Milliseconds since the overlay opened.
    Q_INVOKABLE qint64 elapsedMs() const { return m_clock.isValid() ? m_clock.elapsed() : 0; }

    // The overlay opens on the holder's current phase; already done means it closes at once.
    Q_INVOKABLE void open(int phase, const QVariant& state);
    Q_INVOKABLE void update(int phase, bool success, const QVariant& state);
    Q_INVOKABLE void toggleMinimised();
    // "Done" on the summary, or any other reason to go away.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();
    void isOpenChanged();
    // Emitted at most once per opening.
    void closeRequested();

private:
    int m_activePhase = int(TransferStage::active);
    int m_donePhase = int(TransferStage::done);
    int m_lastPhase = -1;
    bool m_open = false;
    bool m_complete = false;
    bool m_minimised = false;
    QVariant m_snapshot;
    QElapsedTimer m_clock;
};

} // namespace lumaro
