#pragma once

#include "app/localmode/local_send_deps.h"
#include "app/platform/wake_lock.h"
#include "core/protocol/constants.h"
#include "core/protocol/local_device.h"
#include "core/send/local_transfer_client.h"
#include "core/transfer/multi_send_session.h"

#include <memory>
#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>
#include <vector>

class QQmlEngine;
class QJSEngine;

namespace lumaro {

// What a peer's card adds to its send: the countdown to accept, shown only (a peer that never
// answers is ended by the client's own limit), and the screen's text for a failure.
struct PeerCardState {
    int countdown = protocol::kAnswerWindowSeconds;
    std::unique_ptr<QTimer> countdownTimer;
};

class MultiLocalTransferScreenModel;

// The peers' cards, one row per peer in the given order.
class MultiPeerListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        InitialsRole,
        ColorIndexRole,
        ProgressRole,
        SpeedRole,
        SecondsLeftRole,
        FileIndexRole,
        DoneRole,
        FailedRole,
        CancelledRole,
        FinishedRole,
        ErrorMessageRole,
        CountdownRole,
    };
    explicit MultiPeerListModel(const MultiLocalTransferScreenModel& screen, QObject* parent = nullptr)
        : QAbstractListModel(parent), m_screen(screen) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void resetAll();
    void rowChanged(int row);

private:
    const MultiLocalTransferScreenModel& m_screen;
};

// The multi-peer transfer screen: presents a multi-peer send session (a card per peer), asks the
// cancel questions, and minimises into the floating pill. It outlives its view (minimising opens
// the home route over it), so the process holds one, as the views' singleton.
class MultiLocalTransferScreenModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(MultiLocalTransfer)
    QML_SINGLETON
    Q_PROPERTY(QObject* peers READ peers CONSTANT)
    Q_PROPERTY(int peerCount READ peerCount NOTIFY changed)
    Q_PROPERTY(int fileCount READ fileCount NOTIFY changed)
    Q_PROPERTY(QString totalSizeText READ totalSizeText NOTIFY changed)
    Q_PROPERTY(QString myName READ myName NOTIFY changed)
    Q_PROPERTY(int myColor READ myColor NOTIFY changed)
    Q_PROPERTY(bool allFinished READ allFinished NOTIFY changed)
    Q_PROPERTY(int doneCount READ doneCount NOTIFY changed)
    Q_PROPERTY(bool minimised READ minimised NOTIFY changed)
    Q_PROPERTY(bool cancelAllQuestionShown READ cancelAllQuestionShown NOTIFY changed)
    Q_PROPERTY(QString cancelQuestionPeer READ cancelQuestionPeer NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)
public:
    MultiLocalTransferScreenModel(LocalSendDeps deps, LocalSendTimings timings, QObject* parent = nullptr);
    ~MultiLocalTransferScreenModel() override;

    // The process's one (made on first use with the application's holders), or a test's.
    static MultiLocalTransferScreenModel* global();
    static void setGlobal(MultiLocalTransferScreenModel* model);
    static MultiLocalTransferScreenModel* create(QQmlEngine*, QJSEngine*);

    QObject* peers() { return &m_list; }
    int peerCount() const { return m_send ? m_send->peerCount() : 0; }
    const MultiSendPeer& peer(int i) const { return m_send->peer(i); }
    int countdown(int i) const { return m_cards[std::size_t(i)].countdown; }
    // The card's text for a failed peer ("" otherwise).
    QString errorMessage(int i) const;
    const MultiSendSession* session() const { return m_send; }
    int fileCount() const { return m_send ? int(m_send->request().filePaths.size()) : 0; }
    QString totalSizeText() const;
    QString myName() const { return m_myName; }
    int myColor() const { return m_myColor; }
    bool allFinished() const;
    int doneCount() const;
    bool minimised() const { return m_minimised; }
    bool cancelAllQuestionShown() const { return m_cancelAllQuestion; }
    QString cancelQuestionPeer() const { return m_cancelPeerName; }
    // Sends started and not all finished.
    bool running() const { return m_send && m_send->started() && !m_send->ended(); }
    // The average progress of all peers, as the pill shows it.
    double averageProgress() const;

    // The route's arguments ("devices", "filePaths", "myName", "myColor"). A view opened again
    // for a send that still runs (back from the pill) shows that send; otherwise a new one starts.
    Q_INVOKABLE void open(const QVariantMap& extra);
    // The view went away: unless minimised, the countdowns stop and the screen may sleep again.
    Q_INVOKABLE void viewClosed();
    Q_INVOKABLE void minimise();
    // The card's "Cancel": the question, then its answer.
    Q_INVOKABLE void askCancelPeer(int index);
    Q_INVOKABLE void confirmCancelPeer();
    Q_INVOKABLE void dismissCancelPeer();
    // "Cancel All Transfers", the header's back control and the back gesture.
    Q_INVOKABLE void askCancelAll();
    Q_INVOKABLE void confirmCancelAll();
    Q_INVOKABLE void dismissCancelAll();
    Q_INVOKABLE void headerBack();
    // The back key or gesture: true when the model took it (peers still unfinished).
    Q_INVOKABLE bool interceptBack();
    Q_INVOKABLE void goBack();

    static constexpr const char* kRoute = "/local-multi-transfer";

    // A peer's send reports, as the client delivers them (tests feed them directly).
    void onProgress(int i, double progress, double speed, int secondsLeft, int fileIndex);
    void onEnded(int i, const std::optional<QString>& error);

Q_SIGNALS:
    void changed();

private:
    // The application's own (global()): private, so that QML takes the one of the process through
    // create() rather than building another.
    explicit MultiLocalTransferScreenModel(QObject* parent = nullptr);

    void startAll();
    void startCountdown(int i);
    void stopCountdown(int i);
    void peerEnded(int i);
    void sessionFinished();
    void returnToScreen();
    void touched(int i);
    void reset();

    LocalSendDeps m_deps;
    LocalSendTimings m_timings;
    MultiSendSession* m_send = nullptr; // the send shown; an earlier one is let go when a new one opens
    std::vector<PeerCardState> m_cards;
    MultiPeerListModel m_list{*this};
    QVariantMap m_openedWith;
    qint64 m_totalBytes = 0;
    QString m_myName;
    int m_myColor = 0;
    bool m_minimised = false;
    bool m_cancelledAll = false; // no completion screen after the person stopped every peer
    bool m_cancelAllQuestion = false;
    int m_cancelPeer = -1;
    QString m_cancelPeerName;
    WakeLockHold m_wake;
};

} // namespace lumaro
