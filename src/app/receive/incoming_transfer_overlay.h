#pragma once

#include "core/protocol/constants.h"
#include "core/receive/local_server_service.h"
#include "core/transfer/incoming_offer_queue.h"

#include <functional>
#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

class QJSEngine;
class QQmlEngine;

namespace lumaro {

class PreferenceStore;

// One offered entry as the banner and the preview sheet show it.
struct OfferEntryLook {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString sizeText MEMBER sizeText)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QColor color MEMBER color)
public:
    QString name;
    QString sizeText;
    QString icon;
    QColor color;
    bool operator==(const OfferEntryLook&) const = default;
};

// One group of the preview sheet: heading key (the group's name), count, colour and its entries.
struct OfferGroupLook {
    Q_GADGET
    Q_PROPERTY(QString nameKey MEMBER nameKey)
    Q_PROPERTY(QString englishName MEMBER englishName)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QVariantList entries MEMBER entries)
public:
    QString nameKey;
    QString englishName;
    int count = 0;
    QString icon;
    QColor color;
    QVariantList entries; // OfferEntryLook
    bool operator==(const OfferGroupLook&) const = default;
};

// What the offer banner shows; replaced whole on every change.
struct IncomingBannerState {
    Q_GADGET
    Q_PROPERTY(bool showing MEMBER showing)
    Q_PROPERTY(bool bannerShouldShow MEMBER bannerShouldShow)
    Q_PROPERTY(bool previewOpen MEMBER previewOpen)
    Q_PROPERTY(QString transferId MEMBER transferId)
    Q_PROPERTY(QString senderName MEMBER senderName)
    Q_PROPERTY(int senderColor MEMBER senderColor)
    Q_PROPERTY(QString initials MEMBER initials)
    Q_PROPERTY(int fileCount MEMBER fileCount)
    Q_PROPERTY(QString countKey MEMBER countKey)
    Q_PROPERTY(QString sizeText MEMBER sizeText)
    Q_PROPERTY(QVariantList firstEntries MEMBER firstEntries)
    Q_PROPERTY(bool hasPreview MEMBER hasPreview)
    Q_PROPERTY(QVariantList groups MEMBER groups)
    Q_PROPERTY(int secondsLeft MEMBER secondsLeft)
    Q_PROPERTY(bool urgent MEMBER urgent)
    Q_PROPERTY(QString countdownText MEMBER countdownText)
    Q_PROPERTY(int queued MEMBER queued)
public:
    bool showing = false;
    bool bannerShouldShow = true; // false while the preview sheet covers the banner
    bool previewOpen = false;
    QString transferId;
    QString senderName;
    int senderColor = 0;
    QString initials;
    int fileCount = 0;
    QString countKey;          // "oneFile" or "nFiles", with fileCount as its argument
    QString sizeText;          // of the total
    QVariantList firstEntries; // the first three, OfferEntryLook
    bool hasPreview = false;   // more than three entries: "Preview all n files"
    QVariantList groups;       // OfferGroupLook, in the fixed group order, empty groups left out
    int secondsLeft = 0;
    bool urgent = false; // ten seconds or fewer left
    QString countdownText;
    int queued = 0; // offers waiting behind this one
    bool operator==(const IncomingBannerState&) const = default;
};

// The offer banner of the mobile-flavour receive stack, one for the process. It shows the open
// question of the offer queue (which decides the order, the answer window, withdrawal and
// auto-accept) and hands in the user's answer; notifications, sounds and the progress banner
// follow the queue's events.
class IncomingTransferOverlay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(lumaro::IncomingBannerState state READ state NOTIFY stateChanged)
public:
    struct Deps {
        PreferenceStore* store = nullptr;
        std::function<void(int fileCount, const QString& senderName, const QString& sizeText)> notifyRequest;
        std::function<void()> cancelNotification;
        std::function<void(const IncomingTransferRequestPtr&)> openProgress;
        std::function<void()> playIncoming;
        int timeoutMs = protocol::kAnswerWindowSeconds * 1000;
        int tickMs = 1000;
    };

    explicit IncomingTransferOverlay(Deps deps, QObject* parent = nullptr);
    static IncomingTransferOverlay* instance();
    static IncomingTransferOverlay* create(QQmlEngine*, QJSEngine*);
    // A new queue with these deps; offers waiting in the old one are declined.
    void setDeps(Deps deps);

    const IncomingBannerState& state() const { return m_state; }
    IncomingTransferRequestPtr current() const { return m_queue->current(); }
    int queuedCount() const { return m_queue->queuedCount(); }
    IncomingOfferQueue* queue() const { return m_queue; }

    // Every new offer comes here. `context` is the screen that listens for offers; an offer whose
    // screen has gone is declined.
    void show(QObject* context, const IncomingTransferRequestPtr& request);
    // Removes the banner and shows the next queued offer whose screen is still there.
    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void accept();
    Q_INVOKABLE void decline();
    Q_INVOKABLE void openPreview();
    Q_INVOKABLE void closePreview();

    // The banner's looks of an offer (count, size, first entries, groups); no countdown.
    static IncomingBannerState looksOf(const IncomingTransferRequest& request);

Q_SIGNALS:
    void stateChanged();

private:
    // The deps' store, else the state container's (or the process's) as it is now.
    PreferenceStore* store() const;
    void makeQueue();
    void publish();

    Deps m_d;
    IncomingOfferQueue* m_queue = nullptr;
    bool m_previewOpen = false;
    IncomingBannerState m_state;
};

} // namespace lumaro
