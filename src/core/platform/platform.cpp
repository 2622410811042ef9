/*
 * Hides the differences between the desktop systems behind free functions: start at log-on, the
 * user's standard folders, the platform's name in texts and the file manager. Each function picks
 * its branch at compile time and keeps no state between calls. Off Windows, registering and
 * unregistering act on the same desktop entry, whose path comes from a single function, so what
 * one call writes the other finds and removes.
 */
#include "core/platform/platform.h"

#include "core/storage/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace lumaro::platform {

QString autostartEntryPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("autostart/lumaro.desktop"));
}

void setStartupRegistration(bool enable, const QString& executablePath) {
#ifdef Q_OS_WIN
    const QString runKey = QStringLiteral("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    QStringList args;
    // With "/f", reg overwrites or deletes the value without asking; a prompt would have nobody to
    // answer it in a detached process.
    if (enable)
        args = {QStringLiteral("add"), runKey,
                QStringLiteral("/v"),  QStringLiteral("Lumaro"),
                QStringLiteral("/t"),  QStringLiteral("REG_SZ"),
                QStringLiteral("/d"),  QDir::toNativeSeparators(executablePath),
                QStringLiteral("/f")};
    else
        args = {QStringLiteral("delete"), runKey, QStringLiteral("/v"), QStringLiteral("Lumaro"),
                QStringLiteral("/f")};
    QProcess::startDetached(QStringLiteral("reg"), args);
#else
    const QString path = autostartEntryPath();
    if (!enable) {
        QFile::remove(path);
        return;
    }
    // Exec takes a quoted path so folders with spaces work.
    QString exec = executablePath;
    // Backslashes are doubled before quotes are escaped. The other order would double the
    // backslash just added for a quote: a"b must end up as a\"b, not as a\\"b.
    exec.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    const QByteArray entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=Lumaro\n"
                                            "Exec=\"%1\"\nX-GNOME-Autostart-enabled=true\n")
                                 .arg(exec)
                                 .toUtf8();
    writeFileAtomically(path, entry, false);
#endif
}

QString homeFolder() {
    return QDir::homePath();
}

QString downloadsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

QString documentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString platformName() {
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#else
    return QStringLiteral("Linux");
#endif
}

QString onThisPlatform(const QString& windowsText) {
#ifdef Q_OS_WIN
    return windowsText;
#else
    QString text = windowsText;
    return text.replace(QStringLiteral("Windows"), platformName());
#endif
}

bool openFolder(const QString& path) {
#ifdef Q_OS_WIN
    // The result says only that the file manager was started, not that it could show the folder.
    return QProcess::startDetached(QStringLiteral("explorer"), {QDir::toNativeSeparators(path)});
#else
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
#endif
}

} // namespace lumaro::platform
