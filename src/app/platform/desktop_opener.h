#pragma once

#include <functional>
#include <QFileInfo>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class QQuickItem;

namespace lumaro {

// What a person does with a file that arrived: open it with the desktop's handler, or show it in
// the file manager. Received names come from other devices, so nothing that would run as a
// program (executables, scripts, launchers) is handed to the handler: those are only shown.
class DesktopOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum class Outcome { opened, missing, refused, failed };
    Q_ENUM(Outcome)

    // Starts a program detached; false when it could not be started.
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;

    static DesktopOpener* instance();
    static DesktopOpener* create(QQmlEngine*, QJSEngine*);

    // Tests start a recording program instead of the desktop's.
    void setLauncher(Launcher launcher) { m_launch = std::move(launcher); }
    // Tests name another bus than the session's for the file manager (empty: the session bus).
    void setBusName(const QString& connectionName) { m_bus = connectionName; }

    // Whether a file of this name would run as a program if opened.
    static bool runsAsProgram(const QString& path);

    Outcome openFile(const QString& path);
    // Shows the files selected in the file manager (freedesktop ShowItems), or opens their folder
    // when no file manager answers. Only files that exist are shown.
    Outcome showItems(const QStringList& paths);

    // For views: does it, and tells the person in the snack of `requester` when it could not.
    Q_INVOKABLE bool open(QQuickItem* requester, const QString& path);
    Q_INVOKABLE bool showInFolder(QQuickItem* requester, const QStringList& paths);
    // The name a stored path shows under, with the platform's own separators.
    Q_INVOKABLE static QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

Q_SIGNALS:
    // The file manager did not answer and the folder was opened instead (tests, diagnostics).
    void fellBackToFolder(const QString& folder);

private:
    explicit DesktopOpener(QObject* parent = nullptr);
    bool launchOpen(const QString& target);
    void report(QQuickItem* requester, Outcome outcome);

    Launcher m_launch;
    QString m_bus;
};

} // namespace lumaro
