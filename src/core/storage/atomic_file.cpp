#include "storage/atomic_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace lumaro {

bool writeFileAtomically(const QString& path, const QByteArray& data, bool ownerOnly) {
    const QFileInfo info(path);
    QDir dir = info.absoluteDir();
    if (!dir.exists()) {
        if (!dir.mkpath(QStringLiteral("."))) return false;
        if (ownerOnly)
            QFile::setPermissions(dir.absolutePath(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (ownerOnly) file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) return false;
    if (ownerOnly) QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

} // namespace lumaro
