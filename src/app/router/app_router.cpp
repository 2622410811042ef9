/*
 * Maps location strings to views and keeps the visited ones on a stack whose last entry is the
 * current page. Every navigation goes through resolve(), which applies redirects first and matches
 * the route table second, so a redirected address never reaches the screen it names. While
 * initializing is set no redirect applies; clearing it runs the stack through resolve() again. The
 * views named in the table must also be known to RouteMatch::page(), or they show the not-found
 * page.
 */
#include "app/router/app_router.h"

#include <QUrl>

namespace lumaro {

// Rows are tried from the top and the first match wins. Rows that leave out the tab get -1, and
// those that leave out the last value are unframed.
const QList<RouteDef>& AppRouter::routes() {
    static const QList<RouteDef> table = {
        {QStringLiteral("/splash"), QStringLiteral("splash")},
        {QStringLiteral("/home"), QStringLiteral("shell"), 0},
        {QStringLiteral("/receive"), QStringLiteral("shell"), 1},
        {QStringLiteral("/dashboard"), QStringLiteral("shell"), 1},
        {QStringLiteral("/settings"), QStringLiteral("shell"), 2},
        // The cloud screens draw their own title bar.
        {QStringLiteral("/transfer-code"), QStringLiteral("transferCode"), -1, false},
        {QStringLiteral("/recipient/:code"), QStringLiteral("recipient"), -1, false},
        {QStringLiteral("/room/:code"), QStringLiteral("room"), -1, false},
        {QStringLiteral("/local-mode"), QStringLiteral("localMode"), -1, false},
        {QStringLiteral("/receive-only"), QStringLiteral("receiveOnly"), -1, true},
        {QStringLiteral("/local-transfer"), QStringLiteral("localTransfer"), -1, true},
        {QStringLiteral("/local-multi-transfer"), QStringLiteral("localMultiTransfer"), -1, true},
        {QStringLiteral("/local-complete"), QStringLiteral("localComplete"), -1, true},
    };
    return table;
}

namespace {

// Cuts the query off for matching only: "/home?x=1" is matched as "/home", while
// RouteMatch::location keeps the full text.
QString pathOf(const QString& location) {
    const qsizetype q = location.indexOf(QLatin1Char('?'));
    return q < 0 ? location : location.left(q);
}

} // namespace

RouteMatch AppRouter::match(const QString& location) {
    RouteMatch m;
    m.location = location;
    // The leading slash yields an empty first part, so "/room/42" becomes "", "room", "42". A
    // trailing slash adds a part too, which is why "/home/" does not match "/home".
    const QStringList parts = pathOf(location).split(QLatin1Char('/'));
    for (const RouteDef& def : routes()) {
        const QStringList pattern = def.pattern.split(QLatin1Char('/'));
        if (pattern.size() != parts.size()) continue;
        // Fresh for each row, so a row that fails halfway leaves no parameters behind.
        QVariantMap params;
        bool ok = true;
        for (qsizetype i = 0; i < pattern.size() && ok; ++i) {
            if (pattern[i].startsWith(QLatin1Char(':'))) {
                // A parameter must have a value: "/room/" has the right number of parts but is
                // rejected here.
                ok = !parts[i].isEmpty();
                // Stored without the colon and decoded only after the split, so an encoded slash
                // stays inside its value: "/room/a%2Fb" gives code = "a/b".
                if (ok) params.insert(pattern[i].mid(1), QUrl::fromPercentEncoding(parts[i].toUtf8()));
            } else {
                ok = pattern[i] == parts[i];
            }
        }
        if (!ok) continue;
        m.found = true;
        m.pattern = def.pattern;
        m.view = def.view;
        m.shellTab = def.shellTab;
        m.framed = def.framed;
        m.params = params;
        return m;
    }
    // found stays false and the pattern empty; the location is kept so the page can name it.
    m.view = QStringLiteral("notFound");
    m.framed = true;
    return m;
}

// Chosen by view name, not by pattern, so the shell routes share one file and differ only in
// shellTab. An unknown or empty view falls through to the not-found page.
QString RouteMatch::page() const {
    const QString base = QStringLiteral("qrc:/Lumaro/qml/");
    if (view == QLatin1String("splash")) return base + QStringLiteral("pages/SplashScreen.qml");
    if (view == QLatin1String("shell")) return base + QStringLiteral("shell/WinShell.qml");
    if (view == QLatin1String("recipient")) return base + QStringLiteral("cloud/RecipientScreen.qml");
    if (view == QLatin1String("transferCode")) return base + QStringLiteral("cloud/TransferCodeScreen.qml");
    if (view == QLatin1String("room")) return base + QStringLiteral("cloud/RoomScreen.qml");
    if (view == QLatin1String("receiveOnly")) return base + QStringLiteral("receive/ReceiveOnlyScreen.qml");
    if (view == QLatin1String("localMode"))
        return base + QStringLiteral("localmode/DesktopLocalModeScreen.qml");
    if (view == QLatin1String("localTransfer"))
        return base + QStringLiteral("localmode/LocalTransferScreen.qml");
    if (view == QLatin1String("localMultiTransfer"))
        return base + QStringLiteral("localmode/MultiLocalTransferScreen.qml");
    if (view == QLatin1String("localComplete"))
        return base + QStringLiteral("localmode/LocalCompleteScreen.qml");
    return base + QStringLiteral("pages/NotFoundPage.qml");
}

bool AppRouter::devRoutesOpen() {
    // An unset or non-numeric variable reads as 0, which keeps the routes closed.
    return qEnvironmentVariableIntValue("LUMARO_DEV_ROUTES") == 1;
}

std::optional<QString> AppRouter::redirect(const QString& location, bool initializing) {
    // Nothing is decided until loading ends; setInitializing(false) then re-checks the entries
    // already on the stack.
    if (initializing) return std::nullopt;
    const QString path = pathOf(location);
    if (path == QLatin1String("/onboarding") || path == QLatin1String("/receive"))
        return QStringLiteral("/home");
    // The slash at the end of the prefixes means a bare "/room" is not caught here; it matches no
    // route and ends as notFound.
    const bool cloud = path == QLatin1String("/transfer-code") ||
                       path.startsWith(QLatin1String("/recipient/")) ||
                       path.startsWith(QLatin1String("/room/"));
    if (cloud && !devRoutesOpen()) return QStringLiteral("/home");
    return std::nullopt;
}

RouteMatch AppRouter::resolve(const QString& location, bool initializing) {
    QString current = location;
    for (int hops = 0;; ++hops) {
        const auto next = redirect(current, initializing);
        // A redirect to the same address counts as having arrived. "/receive" goes to "/home",
        // which has no redirect, so the loop ends after one hop.
        if (!next || *next == current) break;
        // Tested only when yet another redirect is due, so five hops are followed and a sixth
        // gives the error entry. This keeps a redirect cycle from looping forever.
        if (hops == kMaxRedirects) {
            RouteMatch m;
            m.location = location;
            m.view = QStringLiteral("notFound");
            m.framed = true;
            m.error = QStringLiteral("too many redirects");
            return m;
        }
        current = *next;
    }
    return match(current);
}

QString AppRouter::initialLocation(const QString& platformRoute) {
    return platformRoute == QLatin1String("/") || platformRoute.isEmpty() ? QStringLiteral("/splash")
                                                                          : platformRoute;
}

namespace {
// Read once, when a router is constructed; a route set after that does not affect it.
QString g_platformRoute = QStringLiteral("/");
}

void AppRouter::setPlatformRoute(const QString& route) {
    g_platformRoute = route;
}

AppRouter::AppRouter(QObject* parent) : QObject(parent) {
    // Puts the first entry on the stack with initializing still true, so it is matched without
    // redirects. From here on the stack is never empty: go() leaves one entry, pop() refuses to
    // remove the last, and replace() adds one after removing one.
    m_stack << resolve(initialLocation(g_platformRoute), m_initializing);
}

// The extra data plays no part in matching and is attached even to a notFound result.
RouteMatch AppRouter::resolveWithExtra(const QString& location, const QVariantMap& extra) const {
    RouteMatch m = resolve(location, m_initializing);
    m.extra = extra;
    return m;
}

void AppRouter::go(const QString& location, const QVariantMap& extra) {
    m_stack = {resolveWithExtra(location, extra)};
    Q_EMIT currentChanged();
}

void AppRouter::push(const QString& location, const QVariantMap& extra) {
    m_stack << resolveWithExtra(location, extra);
    Q_EMIT currentChanged();
}

// Compares patterns, not addresses: ask for "/room/:code", not "/room/42".
bool AppRouter::holds(const QString& pattern) const {
    for (const RouteMatch& m : m_stack)
        if (m.pattern == pattern) return true;
    return false;
}

bool AppRouter::pop() {
    // The last entry stays, and no signal is sent when nothing was removed.
    if (!canPop()) return false;
    m_stack.removeLast();
    Q_EMIT currentChanged();
    return true;
}

void AppRouter::replace(const QString& location, const QVariantMap& extra) {
    if (!m_stack.isEmpty()) m_stack.removeLast();
    m_stack << resolveWithExtra(location, extra);
    Q_EMIT currentChanged();
}

void AppRouter::back() {
    if (!pop()) go(QStringLiteral("/home"));
}

void AppRouter::setInitializing(bool initializing) {
    if (m_initializing == initializing) return;
    // Must be stored before refresh(), which passes it on to resolve().
    m_initializing = initializing;
    refresh();
}

void AppRouter::refresh() {
    bool changed = false;
    // Covered entries are checked as well, so pop() does not uncover a page that a redirect now
    // rules out.
    for (RouteMatch& entry : m_stack) {
        const QString requested = entry.location;
        RouteMatch again = resolve(requested, m_initializing);
        // Keep the originally requested address so a later refresh re-evaluates it too.
        again.extra = entry.extra;
        // Replaced and signalled only if what is shown would differ. An entry for "/receive"
        // matched during loading has tab 1; afterwards it resolves to "/home" with tab 0 and
        // counts as changed.
        if (!(again.view == entry.view && again.shellTab == entry.shellTab && again.params == entry.params)) {
            entry = again;
            changed = true;
        }
    }
    if (changed) Q_EMIT currentChanged();
}

} // namespace lumaro
