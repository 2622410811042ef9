#include "app/platform/desktop_opener.h"

#include "app/shell/win_snack.h"

#include <QDir>
#include <QFileInfo>
#include <QJSEngine>
#include <QProcess>
#include <QUrl>
#ifndef Q_OS_WIN
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace lumaro {

namespace {

// Names that a desktop handler would run rather than show (Windows and Linux alike: a file
// received on one may be copied to the other).
const QStringList& programSuffixes() {
    static const QStringList list = {"exe",     "com",       "bat",         "cmd", "msi",  "msp",     "scr",
                                     "pif",     "cpl",       "lnk",         "url", "vbs",  "vbe",     "js",
                                     "jse",     "wsf",       "wsh",         "ps1", "psm1", "hta",     "reg",
                                     "jar",     "appref-ms", "application", "sh",  "bash", "run",     "bin",
                                     "desktop", "appimage",  "py",          "pl",  "rb",   "command", "app"};
    return list;
}

} // namespace

DesktopOpener::DesktopOpener(QObject* parent) : QObject(parent) {
    m_launch = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
}

DesktopOpener* DesktopOpener::instance() {
    static auto* self = new DesktopOpener(nullptr);
    return self;
}

DesktopOpener* DesktopOpener::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

bool DesktopOpener::runsAsProgram(const QString& path) {
    const QFileInfo info(path);
    // "photo.jpg.exe" counts by its last suffix; a trailing dot or space (ignored by Windows) too.
    QString name = info.fileName().toLower();
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0 && programSuffixes().contains(name.mid(dot + 1))) return true;
    return info.isFile() && info.isExecutable();
}

bool DesktopOpener::launchOpen(const QString& target) {
#ifdef Q_OS_WIN
    return m_launch(QStringLiteral("explorer"), {QDir::toNativeSeparators(target)});
#else
    // A file URL, never a bare path: nothing in the name can be read as an option.
    return m_launch(QStringLiteral("xdg-open"), {QUrl::fromLocalFile(target).toString(QUrl::FullyEncoded)});
#endif
}

DesktopOpener::Outcome DesktopOpener::openFile(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return Outcome::missing;
    if (!info.isFile() || runsAsProgram(path)) return Outcome::refused;
    return launchOpen(info.absoluteFilePath()) ? Outcome::opened : Outcome::failed;
}

DesktopOpener::Outcome DesktopOpener::showItems(const QStringList& paths) {
    QStringList uris;
    QString folder;
    for (const QString& p : paths) {
        const QFileInfo info(p);
        if (p.isEmpty() || !info.exists()) continue;
        uris << QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded);
        if (folder.isEmpty()) folder = info.absolutePath();
    }
    if (uris.isEmpty()) return Outcome::missing;
#ifdef Q_OS_WIN
    return m_launch(QStringLiteral("explorer"),
                    {QStringLiteral("/select,"), QDir::toNativeSeparators(QUrl(uris.first()).toLocalFile())})
               ? Outcome::opened
               : Outcome::failed;
#else
    QDBusConnection bus = m_bus.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(m_bus);
    const auto fallBack = [this, folder] {
        Q_EMIT fellBackToFolder(folder);
        return launchOpen(folder);
    };
    if (!bus.isConnected()) return fallBack() ? Outcome::opened : Outcome::failed;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << uris << QString();
    // Asked without waiting: a session with no file manager answers with an error, and the
    // folder opens instead.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [fallBack](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (QDBusPendingReply<> reply = *w; reply.isError()) fallBack();
    });
    return Outcome::opened;
#endif
}

void DesktopOpener::report(QQuickItem* requester, Outcome outcome) {
    QString text;
    switch (outcome) {
    case Outcome::opened:
        return;
    case Outcome::missing:
        text = qtTrId("fileNoLongerThere");
        break;
    case Outcome::refused:
        text = qtTrId("fileNotOpenedForSafety");
        break;
    case Outcome::failed:
        text = qtTrId("couldNotOpenFile");
        break;
    }
    if (requester) WinSnack::instance()->showResult(requester, text, false);
}

bool DesktopOpener::open(QQuickItem* requester, const QString& path) {
    const Outcome o = openFile(path);
    report(requester, o);
    return o == Outcome::opened;
}

bool DesktopOpener::showInFolder(QQuickItem* requester, const QStringList& paths) {
    const Outcome o = showItems(paths);
    report(requester, o);
    return o == Outcome::opened;
}

} // namespace lumaro
