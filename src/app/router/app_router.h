#pragma once

#include <optional>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

namespace lumaro {

// One entry of the route table.
struct RouteDef {
    QString pattern;   // "/recipient/:code"
    QString view;      // which view the location shows
    int shellTab = -1; // for the desktop shell's routes
    bool framed = false;
};

// The result of matching a location against the route table.
struct RouteMatch {
    Q_GADGET
    Q_PROPERTY(bool found MEMBER found)
    Q_PROPERTY(QString location MEMBER location)
    Q_PROPERTY(QString pattern MEMBER pattern)
    Q_PROPERTY(QString view MEMBER view)
    Q_PROPERTY(int shellTab MEMBER shellTab)
    Q_PROPERTY(bool framed MEMBER framed)
    Q_PROPERTY(QVariantMap params MEMBER params)
    Q_PROPERTY(QVariantMap extra MEMBER extra)
    Q_PROPERTY(QString error MEMBER error)
    Q_PROPERTY(QString page READ page)
public:
    // The QML file that shows this view.
    QString page() const;
    bool found = false;
    QString location;
    QString pattern;
    QString view;
    int shellTab = -1;
    bool framed = false;
    QVariantMap params;
    QVariantMap extra;
    QString error;
    bool operator==(const RouteMatch&) const = default;
};

// Declarative router: a stack of matched locations, a redirect rule re-run on refresh, and an
// error page for locations that match nothing.
class AppRouter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the state container")
    Q_PROPERTY(lumaro::RouteMatch current READ current NOTIFY currentChanged)
    Q_PROPERTY(QString location READ location NOTIFY currentChanged)
    Q_PROPERTY(bool canPop READ canPop NOTIFY currentChanged)
public:
    static constexpr int kMaxRedirects = 5;
    static const QList<RouteDef>& routes();
    static RouteMatch match(const QString& location);
    // Developer switch LUMARO_DEV_ROUTES=1: the cloud receive routes ("/recipient/…", "/room/…",
    // "/transfer-code") open their screens instead of going home, so they can be looked at and
    // tested. Off (the product's behaviour) unless the variable is exactly "1".
    static bool devRoutesOpen();
    // The redirect of one location, or nothing. `initializing`: the sign-in state is still loading.
    static std::optional<QString> redirect(const QString& location, bool initializing);
    // Follows redirects (at most kMaxRedirects) and matches the final location.
    static RouteMatch resolve(const QString& location, bool initializing);
    // The platform's initial route "/" means the router's own initial location.
    static QString initialLocation(const QString& platformRoute = QStringLiteral("/"));

    // The route the platform asked for at launch ("/" unless the command line names one).
    static void setPlatformRoute(const QString& route);
    explicit AppRouter(QObject* parent = nullptr);

    RouteMatch current() const { return m_stack.isEmpty() ? RouteMatch{} : m_stack.last(); }
    QString location() const { return current().location; }
    bool canPop() const { return m_stack.size() > 1; }
    // Whether a page of this route pattern is anywhere on the stack (shown or covered).
    bool holds(const QString& pattern) const;

    // Replaces the whole stack with one location.
    Q_INVOKABLE void go(const QString& location, const QVariantMap& extra = {});
    Q_INVOKABLE void push(const QString& location, const QVariantMap& extra = {});
    Q_INVOKABLE bool pop();
    // Puts a location in place of the current one (the stack below stays).
    Q_INVOKABLE void replace(const QString& location, const QVariantMap& extra = {});
    // Back from a framed page: pop when possible, otherwise home.
    Q_INVOKABLE void back();

    bool initializing() const { return m_initializing; }
    // The sign-in state changed: remember it and re-run the redirect of every entry.
    void setInitializing(bool initializing);
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void currentChanged();

private:
    RouteMatch resolveWithExtra(const QString& location, const QVariantMap& extra) const;
    QList<RouteMatch> m_stack;
    bool m_initializing = true;
};

} // namespace lumaro
