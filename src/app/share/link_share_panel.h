#pragma once

#include "core/share/link_share.h"

#include <functional>
#include <memory>
#include <optional>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

namespace lumaro {

class ReceiveServerBase;
struct WinSelectedItem;

// The "Share via link" panel's state: the one running share of the home screen's selection, its
// link, PIN, fingerprint and downloads as texts ready to show. The panel only binds to these and
// calls open/setUsePin/stop; closing it or quitting stops sharing.
class LinkSharePanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by AppState")
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(QString link READ link NOTIFY changed)
    Q_PROPERTY(QString pin READ pin NOTIFY changed)
    Q_PROPERTY(bool usePin READ usePin NOTIFY changed)
    Q_PROPERTY(QString fingerprint READ fingerprint NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QVariantList downloads READ downloads NOTIFY downloadsChanged)
public:
    struct Deps {
        LinkShareService* service = nullptr;
        std::function<bool()> serving;         // the HTTPS server listens
        std::function<quint16()> port;         // on this port
        std::function<QHostAddress()> address; // reached at this address
        // The selection to share now; nothing (with the reason) when there is none.
        std::function<std::optional<ShareSelection>(QString* error)> selection;
    };
    explicit LinkSharePanel(Deps deps, QObject* parent = nullptr);
    ~LinkSharePanel() override;
    // Shares from this receive server's port, with its identity; the selection comes from
    // `selection`. The share service is the panel's own.
    static LinkSharePanel* forServer(ReceiveServerBase& server, std::function<QString()> deviceName,
                                     std::function<std::optional<ShareSelection>(QString*)> selection,
                                     QObject* parent);
    // The home screen's selection as a share.
    static std::optional<ShareSelection> shareOf(const WinSelectedItem& item, QString* error);

    bool active() const { return m_share && m_share->isActive(); }
    QString link() const;
    QString pin() const { return m_share ? m_share->pin() : QString(); }
    bool usePin() const { return m_usePin; }
    QString fingerprint() const { return m_d.service ? m_d.service->fingerprint() : QString(); }
    QString errorText() const { return m_error; }
    QString summary() const;
    QVariantList downloads() const;
    LinkShare* share() const { return m_share; }

    // Starts sharing the current selection (a new link each time); false with errorText set when
    // there is nothing to share or no server to share it from.
    Q_INVOKABLE bool open();
    // A PIN is only ever added to or taken from a new link: the old one stops, so a link seen
    // without a PIN never becomes one that needs none, nor the other way round.
    Q_INVOKABLE void setUsePin(bool on);
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void changed();
    void downloadsChanged();

private:
    bool startShare();
    void dropShare();

    Deps m_d;
    std::unique_ptr<LinkShareService> m_ownService;
    QPointer<LinkShare> m_share;
    std::optional<ShareSelection> m_selection;
    bool m_usePin = false;
    QString m_error;
};

} // namespace lumaro
