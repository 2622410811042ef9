/*
 * Serves a chosen set of files or a text to browsers over HTTPS under a random link, optionally
 * behind a PIN. A selection is collected first, startShare registers it under a token, and each
 * route handler then finds the share again by that token before it answers. A right PIN yields a
 * session cookie that the page and download handlers check. Downloads are recorded on the share as
 * they start, advance and end, and stopping the share removes it from the service and cuts those
 * still running. The service keeps shares by token but does not own them.
 */
#include "core/share/link_share.h"

#include "core/share/share_page.h"
#include "core/share/share_zip.h"
#include "core/util/log_categories.h"

#include <cctype>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>

namespace lumaro {

namespace {

constexpr const char* kPinCookie = "lumaro_pin";
constexpr qint64 kMaxPinBody = 256;

// Uses the system generator, since the results serve as link tokens and session secrets and must
// not be predictable.
QByteArray randomBytes(int count) {
    QByteArray bytes(count, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return bytes;
}

// Constant time, so that answers do not tell how much of a secret was right.
bool sameSecret(const QByteArray& a, const QByteArray& b) {
    // The loop indexes both arrays by the size of a, so the lengths must match first.
    if (a.size() != b.size()) return false;
    // Differences are gathered over the whole length instead of leaving at the first one, which
    // keeps the running time independent of where the mismatch is.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

QByteArray cookieValue(const QByteArray& header, const QByteArray& name) {
    for (const QByteArray& part : header.split(';')) {
        const QByteArray kv = part.trimmed();
        // The '=' is part of the match, so a cookie whose name merely starts the same is passed
        // over. For example, "x=1; lumaro_pin=abc" gives "abc"; without a match the result is
        // empty.
        if (kv.startsWith(name + '=')) return kv.mid(name.size() + 1);
    }
    return {};
}

QByteArray formField(const QByteArray& body, const QByteArray& name) {
    for (const QByteArray& pair : body.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        if (eq < 0 || pair.left(eq) != name) continue;
        QByteArray v = pair.mid(eq + 1);
        // Plus signs must become spaces before percent-decoding, or an encoded plus would be lost:
        // "a+b%2Bc" gives "a b+c".
        v.replace('+', ' ');
        return QByteArray::fromPercentEncoding(v);
    }
    return {};
}

// RFC 6266: an ASCII fallback and the exact name in UTF-8.
QByteArray attachmentHeader(const QString& name) {
    // Quotes and backslashes would end or escape the quoted string, and control characters could
    // break the header line, so each becomes an underscore, as does anything outside ASCII. A name
    // like é"a.txt is sent as __a.txt here and in full in the UTF-8 form.
    QString fallback;
    for (const QChar c : name)
        fallback +=
            (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != QLatin1Char('"') && c != QLatin1Char('\\'))
                ? c
                : QLatin1Char('_');
    return "attachment; filename=\"" + fallback.toLatin1() + "\"; filename*=UTF-8''" +
           QUrl::toPercentEncoding(name);
}

// Handlers give this same answer for an unknown token, a missing session and a bad file id, so a
// visitor cannot tell these cases apart.
void notFound(const HttpServerRequestPtr& request) {
    request->respond(404, share_page::securityHeaders("text/plain; charset=utf-8"), "Not found");
}

} // namespace

// Adds the sizes noted when the selection was collected; files changed since then are not measured
// again.
qint64 ShareSelection::totalSize() const {
    qint64 total = 0;
    for (const ShareFile& f : files)
        total += f.size;
    return total;
}

// A picked path that is missing, unreadable or of another kind fails the whole selection, with the
// reason in error if one was passed. Unreadable files found inside a picked folder are skipped
// instead.
std::optional<ShareSelection> collectShareSelection(const QStringList& paths, QString* error) {
    ShareSelection selection;
    QSet<QString> names;
    auto add = [&](const QString& name, const QFileInfo& info) {
        // Two picked items of the same name would collide in the archive: the later one is
        // numbered as a save folder would do.
        QString unique = name;
        // Counts up from 2 until the name is free, because the numbered name may itself have been
        // picked. Only the last suffix is split off and the folder part is kept: a second
        // "docs/a.tar.gz" becomes "docs/a.tar (2).gz".
        for (int n = 2; names.contains(unique); ++n) {
            const QFileInfo parts(name);
            const QString dir = name.contains(QLatin1Char('/'))
                                    ? name.section(QLatin1Char('/'), 0, -2) + QLatin1Char('/')
                                    : QString();
            const QString suffix = parts.suffix().isEmpty() ? QString() : QLatin1Char('.') + parts.suffix();
            unique = dir + parts.completeBaseName() + QStringLiteral(" (%1)").arg(n) + suffix;
        }
        names.insert(unique);
        // The position in this list is the id that serveFile accepts, so the order must not change
        // once the share is running. The size is a snapshot for display and totals.
        selection.files.append({unique, info.absoluteFilePath(), info.size()});
    };
    for (const QString& picked : paths) {
        const QFileInfo info(picked);
        if (!info.exists()) {
            if (error) *error = QStringLiteral("%1: no such file or folder").arg(picked);
            return std::nullopt;
        }
        if (info.isFile()) {
            if (!info.isReadable()) {
                if (error) *error = QStringLiteral("%1: not readable").arg(picked);
                return std::nullopt;
            }
            add(info.fileName(), info);
            continue;
        }
        if (!info.isDir()) {
            if (error) *error = QStringLiteral("%1: not a file or folder").arg(picked);
            return std::nullopt;
        }
        const QString root = info.absoluteFilePath();
        const QString top = info.fileName().isEmpty() ? QStringLiteral("folder") : info.fileName();
        // Links are not followed: a share holds what lies inside the folder, nothing it points at.
        QDirIterator it(root, QDir::Files | QDir::NoSymLinks | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        QList<QFileInfo> found;
        while (it.hasNext()) {
            it.next();
            const QFileInfo f = it.fileInfo();
            if (f.isSymLink() || !f.isFile() || !f.isReadable()) continue;
            found.append(f);
        }
        // The directory iterator promises no order. Sorting makes ids and the numbering of equal
        // names the same for the same folder content.
        std::sort(found.begin(), found.end(), [](const QFileInfo& a, const QFileInfo& b) {
            return a.absoluteFilePath() < b.absoluteFilePath();
        });
        for (const QFileInfo& f : std::as_const(found)) {
            const QString relative = f.absoluteFilePath().mid(root.size() + 1);
            if (relative.isEmpty() || relative.split(QLatin1Char('/')).contains(QStringLiteral("..")))
                continue;
            // Names keep the picked folder as their first part, so "a/b.txt" inside "docs" is
            // listed as "docs/a/b.txt" and the local path above it is not part of the name.
            add(top + QLatin1Char('/') + relative, f);
        }
    }
    // Reached with an empty path list, or when the picked folders held no readable file.
    if (selection.files.isEmpty()) {
        if (error) *error = QStringLiteral("nothing to share: no readable files");
        return std::nullopt;
    }
    // With several picks the title stays empty and serveAll uses its own default archive name.
    if (paths.size() == 1) selection.title = QFileInfo(paths.first()).fileName();
    return selection;
}

// A text share has no files, so serveFile and serveAll answer 404 for it.
ShareSelection textShareSelection(const QString& text) {
    ShareSelection s;
    s.text = text;
    return s;
}

// --- LinkShare ------------------------------------------------------------------------------

LinkShare::LinkShare(LinkShareService* service, ShareSelection selection, QString token, QString pin,
                     bool once)
    : m_service(service), m_selection(std::move(selection)), m_token(std::move(token)), m_pin(std::move(pin)),
      m_once(once) {}

// Destroying a share, for instance through its owner, ends it like an explicit stop, so the
// service does not keep its token.
LinkShare::~LinkShare() {
    stop();
}

// Must agree with the patterns in installRoutes. It is also the cookie path and the redirect
// target after the PIN.
QString LinkShare::path() const {
    return QStringLiteral("/share/") + m_token;
}

void LinkShare::stop() {
    if (!m_active) return;
    // Cleared before anything else, so that a second call, such as one from a slot of the signals
    // below, returns at once.
    m_active = false;
    if (m_service) m_service->forget(this);
    // Every running download is cut now, not after its current piece.
    const auto running = m_running;
    // The loop walks a copy, because cutting a connection may lead back into finishDownload, which
    // removes entries from m_running.
    m_running.clear();
    for (auto it = running.begin(); it != running.end(); ++it) {
        // The state is changed before the connection is cut. If the stream's end callback then
        // calls finishDownload, it finds the download no longer running and does not turn stopped
        // into failed.
        if (ShareDownload* d = downloadById(it.key()); d && d->state == ShareDownload::State::running) {
            d->state = ShareDownload::State::stopped;
            Q_EMIT downloadChanged(*d);
        }
        // The map does not keep requests alive, so one that has already gone simply yields null.
        if (const auto request = it.value().lock()) request->abortConnection();
    }
    m_sessions.clear();
    Q_EMIT stopped();
}

// The pointer leads into m_downloads and may dangle after the next append, so it should not be
// kept across beginDownload.
ShareDownload* LinkShare::downloadById(int id) {
    for (ShareDownload& d : m_downloads)
        if (d.id == id) return &d;
    return nullptr;
}

int LinkShare::beginDownload(const QHostAddress& peer, const QString& item, qint64 total,
                             const HttpServerRequestPtr& request) {
    ShareDownload d;
    d.id = m_nextId++;
    d.address = peer.toString();
    d.item = item;
    d.started = QDateTime::currentDateTimeUtc();
    d.total = total;
    m_downloads.append(d);
    // Recorded before the signal, so that a slot calling stop() already finds this download and
    // cuts it.
    m_running.insert(d.id, request);
    Q_EMIT downloadStarted(d);
    return d.id;
}

// bytes is the running total, not the size of the last piece. It is stored on every call, while
// the signal is limited to one per interval: with 200 ms, calls at 0, 150 and 220 ms report at 0
// and 220. The first call has no earlier report and gets through.
void LinkShare::progress(int id, qint64 bytes) {
    ShareDownload* d = downloadById(id);
    if (!d || d->state != ShareDownload::State::running) return;
    d->bytes = bytes;
    const qint64 now = m_service ? m_service->nowMs() : 0;
    const qint64 interval = m_service ? m_service->limits().progressIntervalMs : 0;
    auto last = m_lastReportMs.find(id);
    if (last != m_lastReportMs.end() && now - *last < interval) return;
    m_lastReportMs.insert(id, now);
    Q_EMIT downloadChanged(*d);
}

void LinkShare::finishDownload(int id, bool complete) {
    m_running.remove(id);
    m_lastReportMs.remove(id);
    ShareDownload* d = downloadById(id);
    // Only a running download can end, so one marked as stopped keeps that state.
    if (!d || d->state != ShareDownload::State::running) return;
    d->state = complete ? ShareDownload::State::done : ShareDownload::State::failed;
    // The total was fixed at the start, so a finished download is raised to it if fewer bytes were
    // counted.
    if (complete) d->bytes = std::max(d->bytes, d->total);
    Q_EMIT downloadChanged(*d);
    // Deferred to the event loop, because this runs inside the stream's end callback and stop()
    // cuts connections. With this as context, the call is dropped if the share is destroyed first.
    if (complete && m_once) QTimer::singleShot(0, this, [this] { stop(); });
}

// --- LinkShareService -----------------------------------------------------------------------

LinkShareService::LinkShareService(std::function<QString()> fingerprint, std::function<QString()> deviceName,
                                   LinkShareLimits limits, QObject* parent)
    : QObject(parent), m_fingerprint(std::move(fingerprint)), m_deviceName(std::move(deviceName)),
      m_limits(limits) {}

LinkShareService::~LinkShareService() {
    // A copy is needed, as stop() calls forget(), which removes from m_shares during the loop.
    const auto shares = m_shares;
    for (const auto& s : shares)
        if (s) s->stop();
}

// Counts from the first call on a clock shared by the whole process. It serves lockouts and report
// intervals, which need elapsed time and not the time of day.
qint64 LinkShareService::nowMs() const {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed();
}

// The handlers capture this, so the service must outlive the routes it installs. A route matches
// any text as token; each handler checks it through shareFor or, for the PIN, find as well.
void LinkShareService::installRoutes(HttpsServer& server) {
    server.route("GET", "/share/:token", [this](const HttpServerRequestPtr& r) { servePage(r); });
    server.route("POST", "/share/:token/pin", [this](const HttpServerRequestPtr& r) { servePin(r); });
    server.route("GET", "/share/:token/assets/:name",
                 [this](const HttpServerRequestPtr& r) { serveAsset(r); });
    server.route("GET", "/share/:token/file/:id", [this](const HttpServerRequestPtr& r) { serveFile(r); });
    server.route("GET", "/share/:token/all", [this](const HttpServerRequestPtr& r) { serveAll(r); });
}

// shareFor accepts exactly this length and alphabet, so a change here must be made there too.
QString LinkShareService::makeToken() {
    // 18 bytes: 144 bits, 24 characters of base64url without padding.
    return QString::fromLatin1(
        randomBytes(18).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString LinkShareService::makePin(int digits) {
    digits = std::clamp(digits, 4, 6);
    int bound = 1;
    for (int i = 0; i < digits; ++i)
        bound *= 10;
    // Padded with zeros on the left, since the number may be short: 42 with four digits gives
    // "0042". The bound is 10 to the power of digits, so each PIN of that length is equally
    // likely.
    return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(bound), digits, 10, QLatin1Char('0'));
}

// Only ASCII digits pass; digits of other scripts would not survive the toLatin1() comparison in
// servePin.
bool LinkShareService::isValidPin(const QString& pin) {
    if (pin.size() < 4 || pin.size() > 6) return false;
    return std::all_of(pin.begin(), pin.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString LinkShareService::linkFor(const QHostAddress& address, quint16 port, const QString& token) {
    return QStringLiteral("https://%1:%2/share/%3").arg(address.toString()).arg(port).arg(token);
}

// Takes the first usable IPv4 address in the order the system lists its interfaces. Without one it
// returns the loopback address, and a link made from that works on this machine only.
QHostAddress LinkShareService::lanAddress() {
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        const auto flags = iface.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
            (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : iface.addressEntries()) {
            const QHostAddress a = e.ip();
            if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback() && !a.isLinkLocal())
                return a;
        }
    }
    return QHostAddress(QHostAddress::LocalHost);
}

// Returns null for an empty selection or a malformed PIN; an empty PIN means a share without one.
// The service does not delete shares, so without an owner the caller must do it.
LinkShare* LinkShareService::startShare(ShareSelection selection, const QString& pin, bool once,
                                        QObject* owner) {
    if (selection.isEmpty() || (!pin.isEmpty() && !isValidPin(pin))) return nullptr;
    QString token;
    do {
        token = makeToken();
    } while (m_shares.contains(token));
    auto* share = new LinkShare(this, std::move(selection), token, pin, once);
    if (owner) share->setParent(owner);
    m_shares.insert(token, share);
    qCInfo(lcReceive) << "sharing" << share->selection().files.size() << "files by link"
                      << (pin.isEmpty() ? "without PIN" : "with PIN");
    return share;
}

// Does not check whether the share is still active; callers do.
LinkShare* LinkShareService::find(const QString& token) const {
    const auto it = m_shares.find(token);
    return it == m_shares.end() ? nullptr : it->data();
}

void LinkShareService::forget(LinkShare* share) {
    m_shares.remove(share->token());
}

LinkShare* LinkShareService::shareFor(const HttpServerRequestPtr& request) const {
    // Tokens are base64url; anything else (percent signs included) names no share.
    const QByteArray token = request->pathParam("token");
    if (token.size() != 24) return nullptr;
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    for (const char c : token)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return nullptr;
    LinkShare* share = find(QString::fromLatin1(token));
    return share && share->isActive() ? share : nullptr;
}

// Sessions are kept per share, so a cookie gained on one share does not open another. Each is
// compared with sameSecret instead of a direct set lookup, whose timing could depend on the
// content.
bool LinkShareService::authorised(LinkShare* share, const HttpServerRequestPtr& request) const {
    if (share->pin().isEmpty()) return true;
    const QByteArray cookie = cookieValue(request->header("Cookie"), kPinCookie);
    if (cookie.isEmpty()) return false;
    for (const QByteArray& s : std::as_const(share->m_sessions))
        if (sameSecret(s, cookie)) return true;
    return false;
}

void LinkShareService::servePage(const HttpServerRequestPtr& request) {
    LinkShare* share = shareFor(request);
    if (!share) return notFound(request);
    share_page::PageContext c{share_page::localeForAcceptLanguage(request->header("Accept-Language")),
                              share->path(), fingerprint(), deviceName()};
    // A visitor without a session gets the PIN page at the same address with status 200. Once the
    // PIN is accepted, the redirect leads back here and the list is shown.
    const QByteArray html = authorised(share, request) ? share_page::listPage(c, share->selection())
                                                       : share_page::pinPage(c, QString());
    request->respond(200, share_page::securityHeaders("text/html; charset=utf-8"), html);
}

void LinkShareService::servePin(const HttpServerRequestPtr& request) {
    LinkShare* share = shareFor(request);
    if (!share || share->pin().isEmpty()) return notFound(request);
    // The body arrives later, and by then the share may be stopped or deleted. The callback
    // therefore keeps only the token and looks the share up again.
    const QString token = share->token();
    request->readBody(kMaxPinBody, [this, request, token](const QByteArray& body, bool tooLarge) {
        LinkShare* share = find(token);
        if (!share || !share->isActive()) return notFound(request);
        const QString locale = share_page::localeForAcceptLanguage(request->header("Accept-Language"));
        share_page::PageContext c{locale, share->path(), fingerprint(), deviceName()};
        // Creates a fresh state on the first try from an address. Visitors behind one address
        // share its failures and lockouts.
        LinkShare::PinState& st = share->m_pinStates[request->peerAddress()];
        const qint64 now = nowMs();
        if (st.lockedUntilMs > now) {
            // A right PIN during a lockout is refused too, or the lockout would not slow a guesser.
            const int seconds = int((st.lockedUntilMs - now + 999) / 1000);
            HttpHeaders h = share_page::securityHeaders("text/html; charset=utf-8");
            h.add("Retry-After", QByteArray::number(seconds));
            request->respond(429, h, share_page::pinPage(c, share_page::lockedText(locale, seconds)));
            return;
        }
        // An oversized body counts as an empty PIN, which never matches and so uses up a try.
        const QByteArray pin = tooLarge ? QByteArray() : formField(body, "pin");
        if (!pin.isEmpty() && sameSecret(pin, share->pin().toLatin1())) {
            // Only the failure count is reset; earlier lockouts still lengthen the next one.
            st.failures = 0;
            const QByteArray session =
                randomBytes(18).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
            share->m_sessions.insert(session);
            HttpHeaders h = share_page::securityHeaders("text/plain; charset=utf-8");
            // The path limits the cookie to this share's page and the addresses below it. No
            // lifetime is given, so the browser treats it as a session cookie.
            h.add("Set-Cookie", QByteArray(kPinCookie) + '=' + session + "; Path=" +
                                    share->path().toLatin1() + "; Secure; HttpOnly; SameSite=Strict");
            h.add("Location", share->path().toLatin1());
            // 303 makes the browser fetch the page with GET, so reloading it does not send the PIN
            // again.
            request->respond(303, h, QByteArray());
            return;
        }
        ++st.failures;
        if (st.failures >= m_limits.pinTries) {
            st.failures = 0;
            // Each lockout doubles the one before, up to the limit: a lockoutMs of 30000 gives 30,
            // 60, then 120 seconds. The shift stops at 20 to stay within the width of the integer.
            const qint64 lockMs = std::min<qint64>(qint64(m_limits.lockoutMs) << std::min(st.lockouts, 20),
                                                   m_limits.longestLockoutMs);
            ++st.lockouts;
            st.lockedUntilMs = now + lockMs;
            qCWarning(lcReceive) << "share PIN: address" << request->peerAddress().toString()
                                 << "locked out for" << lockMs / 1000 << "s";
            const int seconds = int((lockMs + 999) / 1000);
            HttpHeaders h = share_page::securityHeaders("text/html; charset=utf-8");
            h.add("Retry-After", QByteArray::number(seconds));
            request->respond(429, h, share_page::pinPage(c, share_page::lockedText(locale, seconds)));
            return;
        }
        request->respond(403, share_page::securityHeaders("text/html; charset=utf-8"),
                         share_page::pinPage(c, share_page::wrongPinText(locale)));
    });
}

void LinkShareService::serveAsset(const HttpServerRequestPtr& request) {
    // No session is asked for here, so assets can be loaded before the PIN is entered.
    if (!shareFor(request)) return notFound(request);
    QByteArray type;
    const QByteArray body = share_page::asset(QString::fromLatin1(request->pathParam("name")), &type);
    if (body.isEmpty()) return notFound(request);
    request->respond(200, share_page::securityHeaders(type), body);
}

void LinkShareService::serveFile(const HttpServerRequestPtr& request) {
    LinkShare* share = shareFor(request);
    if (!share || !authorised(share, request)) return notFound(request);
    // The id is a plain decimal index into the share's own list, nothing else.
    const QByteArray idText = request->pathParam("id");
    // At most nine digits, so the number always fits an int. The check also rules out signs and
    // spaces, which number parsing might accept.
    bool ok = idText.size() <= 9 && !idText.isEmpty() &&
              std::all_of(idText.begin(), idText.end(), [](char c) { return c >= '0' && c <= '9'; });
    const qsizetype index = ok ? idText.toLongLong(&ok) : -1;
    if (!ok || index < 0 || index >= share->selection().files.size()) return notFound(request);
    const ShareFile entry = share->selection().files.at(index);
    // Shared with the read callback, which runs after this function has returned; the file closes
    // when the last holder lets go.
    auto file = std::make_shared<QFile>(entry.path);
    const QFileInfo info(entry.path);
    if (!info.isFile() || !file->open(QIODevice::ReadOnly)) return notFound(request);
    // Taken from the opened file, since it may have changed since the selection was collected and
    // this is the length announced to the browser.
    const qint64 size = file->size();
    HttpHeaders h = share_page::securityHeaders("application/octet-stream");
    h.add("Content-Disposition", attachmentHeader(entry.name.section(QLatin1Char('/'), -1)));
    // Called only after the file could be opened, so a failed request leaves no entry in the
    // download list.
    const int id = share->beginDownload(request->peerAddress(), entry.name, size, request);
    // The share may be deleted while data is still flowing, so the callbacks check this pointer
    // before they report to it.
    QPointer<LinkShare> guard(share);
    auto sent = std::make_shared<qint64>(0);
    request->respondStream(
        200, h, quint64(size),
        [file, sent, guard, id](char* data, qint64 max) -> qint64 {
            const qint64 n = file->read(data, max);
            if (n > 0) {
                *sent += n;
                if (guard) guard->progress(id, *sent);
            }
            // Zero at the end of the file and -1 on a read error are passed on unchanged.
            return n;
        },
        [guard, id](bool complete) {
            if (guard) guard->finishDownload(id, complete);
        });
}

void LinkShareService::serveAll(const HttpServerRequestPtr& request) {
    LinkShare* share = shareFor(request);
    if (!share || !authorised(share, request) || share->selection().files.isEmpty()) return notFound(request);
    QString title = share->selection().title;
    if (title.isEmpty()) title = QStringLiteral("shared-files");
    // The archive is produced while it is being sent, so its length is not known beforehand and
    // the response is started without one.
    auto zip = std::make_shared<ShareZipStream>(share->selection().files);
    HttpHeaders h = share_page::securityHeaders("application/zip");
    h.add("Content-Disposition", attachmentHeader(title + QStringLiteral(".zip")));
    // The empty item name marks a download of the whole archive.
    const int id =
        share->beginDownload(request->peerAddress(), QString(), share->selection().totalSize(), request);
    QPointer<LinkShare> guard(share);
    request->respondStream(
        200, h, std::nullopt,
        [zip, guard, id](char* data, qint64 max) -> qint64 {
            const qint64 n = zip->read(data, max);
            if (n < 0) qCWarning(lcReceive) << "share archive failed:" << zip->errorString();
            // Reports payloadBytes() instead of adding up n, because the total is the sum of the
            // file sizes while n counts bytes of the archive.
            if (n > 0 && guard) guard->progress(id, zip->payloadBytes());
            return n;
        },
        [guard, id](bool complete) {
            if (guard) guard->finishDownload(id, complete);
        });
}

} // namespace lumaro
