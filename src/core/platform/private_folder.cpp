/*
 * Makes and checks folders that belong to the current user alone. The creating functions for Unix
 * first make the folder and then hand it to the same check, so one that already existed must meet
 * the rule as fully as a new one. The runtime folder tries the environment's choice first and
 * falls back to creating its own. Failure is an empty string, which callers must test before they
 * build a path from it.
 */
#include "core/platform/private_folder.h"

#include <cstdlib>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef Q_OS_WIN
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lumaro::platform {

bool isPrivateFolder(const QString& path) {
    if (path.isEmpty()) return false;
#ifdef Q_OS_WIN
    // Per-user profile folders already carry an owner-only ACL.
    return QFileInfo(path).isDir() && !QFileInfo(path).isSymLink();
#else
    struct stat st {};
    // lstat describes the entry itself, so a link to a folder fails S_ISDIR even when its target
    // would pass.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return false;
    // 077 masks the group and other bits: mode 0700 leaves 0, while 0750 leaves 050 and is
    // refused.
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
#endif
}

QString ensurePrivateFolder(const QString& path) {
    if (path.isEmpty()) return {};
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
#ifdef Q_OS_WIN
    if (!QDir().mkpath(clean)) return {};
#else
    // Only the parents go through mkpath; the last component is left to mkdir, which sets 0700 as
    // it creates the folder.
    const QString parent = QFileInfo(clean).absolutePath();
    if (!QDir().mkpath(parent)) return {};
    // mkdir never follows a link planted at the name; an existing entry is judged as it is.
    if (::mkdir(QFile::encodeName(clean).constData(), 0700) != 0 && errno != EEXIST) return {};
#endif
    return isPrivateFolder(clean) ? clean : QString();
}

QString makePrivateTempFolder(const QString& prefix) {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
#ifdef Q_OS_WIN
    for (int i = 0; i < 16; ++i) {
        const QString candidate =
            QDir(base).filePath(prefix + QStringLiteral("-") + QString::number(quint32(std::rand()), 36));
        if (QDir().mkdir(candidate)) return candidate;
    }
    return {};
#else
    // mkdtemp makes a fresh 0700 folder under a name nobody could have prepared.
    QByteArray tmpl = QFile::encodeName(QDir(base).filePath(prefix + QStringLiteral("-XXXXXX")));
    if (!::mkdtemp(tmpl.data())) return {};
    // mkdtemp replaces the X characters in place, so the final name is read back from the buffer.
    const QString made = QFile::decodeName(tmpl);
    return isPrivateFolder(made) ? made : QString();
#endif
}

QString runtimeFolder() {
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && isPrivateFolder(xdg)) return QDir::cleanPath(xdg);
#ifdef Q_OS_WIN
    return ensurePrivateFolder(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
#else
    const QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    return ensurePrivateFolder(QDir(base).filePath(QStringLiteral("lumaro-runtime-%1").arg(::geteuid())));
#endif
}

} // namespace lumaro::platform
