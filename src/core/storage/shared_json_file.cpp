#include "storage/shared_json_file.h"

#include "util/log_categories.h"
#include <QDebug>
#include <QFile>

namespace lumaro {

SharedFileLock::SharedFileLock(const QString& filePath, int waitMs)
    : m_lock(filePath + QStringLiteral(".lock")) {
    m_lock.setStaleLockTime(kStaleMs);
    m_locked = m_lock.tryLock(waitMs);
    if (!m_locked)
        qCWarning(lcStorage) << "could not lock" << filePath
                             << (m_lock.error() == QLockFile::LockFailedError
                                     ? "in time (another process holds it)"
                                     : "(the lock file cannot be written)")
                             << "- going on without the lock";
}

SharedFileLock::~SharedFileLock() {
    if (m_locked) m_lock.unlock();
}

JsonFileRead readJsonObjectFile(const QString& path) {
    JsonFileRead out;
    QFile file(path);
    if (!file.exists()) return out;
    if (!file.open(QIODevice::ReadOnly)) {
        out.status = JsonFileRead::Status::unreadable;
        out.error = file.errorString();
        return out;
    }
    out.raw = file.readAll();
    try {
        auto parsed = nlohmann::ordered_json::parse(out.raw.constBegin(), out.raw.constEnd());
        if (parsed.is_object()) {
            out.status = JsonFileRead::Status::ok;
            out.object = std::move(parsed);
            return out;
        }
    } catch (const std::exception&) {
    }
    out.status = JsonFileRead::Status::damaged;
    return out;
}

} // namespace lumaro
