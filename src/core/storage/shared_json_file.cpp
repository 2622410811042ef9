/*
 * Guards a JSON file that several processes change and reads it back with a verdict. A writer
 * holds a SharedFileLock around its own read-modify-write, and taking the lock also clears
 * temporaries left beside the file. The reader takes no lock itself; its status lets callers tell
 * a missing file from a broken one.
 */
#include "core/storage/shared_json_file.h"

#include "core/util/log_categories.h"
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace lumaro {

SharedFileLock::SharedFileLock(const QString& filePath, int waitMs)
    : m_lock(filePath + QStringLiteral(".lock")) {
    m_lock.setStaleLockTime(kStaleMs);
    m_locked = m_lock.tryLock(waitMs);
    // Only with the lock held: without it, a temporary found here may belong to a writer still at
    // work.
    if (m_locked) removeStaleTemporaries(filePath);
    if (!m_locked)
        qCWarning(lcStorage) << "could not lock" << filePath
                             << (m_lock.error() == QLockFile::LockFailedError
                                     ? "in time (another process holds it)"
                                     : "(the lock file cannot be written)")
                             << "- going on without the lock";
}

// A writer killed while it replaced the file can leave its temporary ("<file>.XXXXXX") behind.
// Only the holder of the lock writes one, so whatever is there now is left over.
void SharedFileLock::removeStaleTemporaries(const QString& filePath) {
    const QFileInfo info(filePath);
    static const QRegularExpression temporary(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    const QDir dir = info.absoluteDir();
    for (const QString& name :
         dir.entryList({info.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden)) {
        // The wildcard lets other characters through, so the tail is checked again:
        // "a.json.Ab12Cd" leaves ".Ab12Cd" and is removed, "a.json.ab-cde" is kept.
        if (!temporary.match(name.mid(info.fileName().size())).hasMatch()) continue;
        if (QFile::remove(dir.filePath(name))) qCInfo(lcStorage) << "removed a left-over temporary" << name;
    }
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
        // An array or a bare number parses without an exception, so it has to fall through to
        // damaged here; an empty file gets there through the exception.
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
