#include "core/storage/atomic_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace lumaro {

bool ensureParentFolder(const QString& path, bool ownerOnly) {
    QDir dir = QFileInfo(path).absoluteDir();
    if (dir.exists()) return true;
    if (!dir.mkpath(QStringLiteral("."))) return false;
    if (ownerOnly)
        QFile::setPermissions(dir.absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

bool writeFileAtomically(const QString& path, const QByteArray& data, bool ownerOnly, QString* error) {
    const auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (!ensureParentFolder(path, ownerOnly))
        return fail(QStringLiteral("cannot create the folder of %1").arg(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    if (ownerOnly) file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // A full disk first shows as a short write without an error; the next write tells why.
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 n = file.write(data.constData() + written, data.size() - written);
        if (n <= 0) {
            const QString why = file.errorString();
            file.cancelWriting();
            return fail(why);
        }
        written += n;
    }
    // commit() flushes and syncs before the rename: a full disk shows here, not later.
    if (!file.commit()) return fail(file.errorString());
    if (ownerOnly) QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

} // namespace lumaro
