#pragma once

#include "core/net/https_server.h"

#include <functional>
#include <optional>
#include <QDateTime>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

namespace lumaro {

// One file a share offers, under the name a browser sees ("Folder/sub/file.txt" inside a folder).
struct ShareFile {
    QString name; // relative, '/'-separated, never absolute and never with ".." segments
    QString path; // where it is read from; no request ever names it
    qint64 size = 0;
};

// What a link shares: files (a folder contributes every regular file under it) or one text.
struct ShareSelection {
    QList<ShareFile> files;
    std::optional<QString> text;
    QString title; // the archive's name: the one folder or file picked, else "" (a generic name)

    bool isEmpty() const { return files.isEmpty() && !text; }
    qint64 totalSize() const;
};

// Builds a selection from picked paths. Folders are walked without following links; links,
// pipes, devices and unreadable files inside them are left out. Unreadable or missing picked
// paths fail the whole selection with `error` set: a share never silently lacks what was picked.
std::optional<ShareSelection> collectShareSelection(const QStringList& paths, QString* error);
ShareSelection textShareSelection(const QString& text);

// Who took what from a share, and how far it got.
struct ShareDownload {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString item MEMBER item)
    Q_PROPERTY(QDateTime started MEMBER started)
    Q_PROPERTY(qint64 bytes MEMBER bytes)
    Q_PROPERTY(qint64 total MEMBER total)
    Q_PROPERTY(State state MEMBER state)
public:
    enum class State { running, done, stopped, failed };
    Q_ENUM(State)

    int id = 0;
    QString address;
    QString item; // a file's name, or "" for the whole share as an archive
    QDateTime started;
    qint64 bytes = 0;
    qint64 total = 0;
    State state = State::running;
};

struct LinkShareLimits {
    // Wrong PINs one address may try before it is locked out; each further lockout doubles, up to
    // the longest. Five tries of a 4-digit PIN leave a guesser 1 in 2,000 per lockout.
    int pinTries = 5;
    int lockoutMs = 60 * 1000;
    int longestLockoutMs = 60 * 60 * 1000;
    // Download records reported at most this often while running.
    int progressIntervalMs = 200;
};

class LinkShareService;

// One running share: its token, optional PIN and downloads. Stopping it ends every running
// download at once and makes its link unknown; destroying it stops it.
class LinkShare : public QObject {
    Q_OBJECT
public:
    ~LinkShare() override;

    QString token() const { return m_token; }
    QString pin() const { return m_pin; }
    bool once() const { return m_once; }
    bool isActive() const { return m_active; }
    const ShareSelection& selection() const { return m_selection; }
    const QList<ShareDownload>& downloads() const { return m_downloads; }
    // The link path, "/share/<token>".
    QString path() const;

    // Ends every running download and forgets the token. Later calls do nothing.
    void stop();

Q_SIGNALS:
    void downloadStarted(const lumaro::ShareDownload& download);
    // Progress (throttled) and the end of a download.
    void downloadChanged(const lumaro::ShareDownload& download);
    void stopped();

private:
    friend class LinkShareService;
    LinkShare(LinkShareService* service, ShareSelection selection, QString token, QString pin, bool once);

    struct PinState {
        int failures = 0;
        int lockouts = 0;
        qint64 lockedUntilMs = 0;
    };

    int beginDownload(const QHostAddress& peer, const QString& item, qint64 total,
                      const HttpServerRequestPtr& request);
    void progress(int id, qint64 bytes);
    void finishDownload(int id, bool complete);
    ShareDownload* downloadById(int id);

    QPointer<LinkShareService> m_service;
    ShareSelection m_selection;
    QString m_token;
    QString m_pin;
    bool m_once = false;
    bool m_active = true;
    QList<ShareDownload> m_downloads;
    QHash<int, std::weak_ptr<HttpServerRequest>> m_running;
    QHash<int, qint64> m_lastReportMs;
    QHash<QHostAddress, PinState> m_pinStates;
    QSet<QByteArray> m_sessions; // cookies handed out for the right PIN
    int m_nextId = 1;
};

// Serves shares under /share/<token> on an HTTPS server it adds its routes to (the receive
// server's, so one port serves both). Every path a request may reach is picked from the share's
// own list by index: nothing in a request names a file.
class LinkShareService : public QObject {
    Q_OBJECT
public:
    // `fingerprint` is shown on the page; `deviceName` names the sharing device there.
    LinkShareService(std::function<QString()> fingerprint, std::function<QString()> deviceName,
                     LinkShareLimits limits = {}, QObject* parent = nullptr);
    ~LinkShareService() override;

    void installRoutes(HttpsServer& server);

    // A new share with a fresh token (144 random bits). `pin` is "" or 4-6 digits; anything else
    // returns null. The caller owns the share.
    LinkShare* startShare(ShareSelection selection, const QString& pin = {}, bool once = false,
                          QObject* owner = nullptr);
    LinkShare* find(const QString& token) const;

    static QString makeToken();
    static QString makePin(int digits = 6);
    static bool isValidPin(const QString& pin);
    // https://<address>:<port>/share/<token>
    static QString linkFor(const QHostAddress& address, quint16 port, const QString& token);
    // The address a phone on the same network reaches this device at: the first running,
    // non-loopback IPv4 address, else 127.0.0.1.
    static QHostAddress lanAddress();

    const LinkShareLimits& limits() const { return m_limits; }
    QString fingerprint() const { return m_fingerprint ? m_fingerprint() : QString(); }
    QString deviceName() const { return m_deviceName ? m_deviceName() : QString(); }
    qint64 nowMs() const;

private:
    friend class LinkShare;
    void forget(LinkShare* share);
    LinkShare* shareFor(const HttpServerRequestPtr& request) const;
    bool authorised(LinkShare* share, const HttpServerRequestPtr& request) const;

    void servePage(const HttpServerRequestPtr& request);
    void servePin(const HttpServerRequestPtr& request);
    void serveAsset(const HttpServerRequestPtr& request);
    void serveFile(const HttpServerRequestPtr& request);
    void serveAll(const HttpServerRequestPtr& request);

    std::function<QString()> m_fingerprint;
    std::function<QString()> m_deviceName;
    LinkShareLimits m_limits;
    QHash<QString, QPointer<LinkShare>> m_shares;
};

} // namespace lumaro

Q_DECLARE_METATYPE(lumaro::ShareDownload)
