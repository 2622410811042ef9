#include "core/storage/partial_file.h"

#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lumaro {

namespace {
constexpr int kMaxRenameAttempts = 16;

#ifndef Q_OS_WIN
// The mode a file of this user normally gets: 0666 less the process's umask, read once.
mode_t filedMode() {
    static const mode_t mode = [] {
        const mode_t mask = ::umask(077);
        ::umask(mask);
        return mode_t(0666 & ~mask);
    }();
    return mode;
}
#endif
} // namespace

bool syncFileToDisk(QFile& file) {
    if (!file.flush()) return false;
#ifdef Q_OS_WIN
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle);
#else
    return ::fdatasync(file.handle()) == 0;
#endif
}

void syncFolderToDisk(const QString& folder) {
#ifndef Q_OS_WIN
    // A rename is durable only once the folder is; Windows journals this itself.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#else
    Q_UNUSED(folder);
#endif
}

bool PartialFile::fail(const QString& what) {
    m_error = what;
    discard();
    return false;
}

bool renameWithoutReplacing(const QString& from, QString& to, const std::function<QString()>& nextName) {
    for (int attempt = 0; attempt < kMaxRenameAttempts; ++attempt) {
        // QFile::rename never replaces an existing file.
        if (QFile::rename(from, to)) return true;
        const QFileInfo taken(to);
        if (!(taken.exists() || taken.isSymLink()) || !nextName) return false;
        // The name was taken meanwhile (another program, another download).
        to = nextName();
    }
    return false;
}

bool PartialFile::open(const QString& finalPath, Stale stale) {
    discard();
    m_finalPath = finalPath;
    m_tmpPath = finalPath + QStringLiteral(".tmp");
    m_committed = false;
    m_error.clear();
    const QFileInfo existing(m_tmpPath);
    if (stale == Stale::remove && (existing.exists() || existing.isSymLink())) QFile::remove(m_tmpPath);
    m_file.setFileName(m_tmpPath);
#ifndef Q_OS_WIN
    filedMode(); // before the first file exists, while nothing else asks
#endif
    // NewOnly is O_CREAT|O_EXCL: a link planted at this name is not followed. Owner-only until
    // the file is complete: nobody else reads a transfer while it arrives.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        m_error = QStringLiteral("Cannot create the file: %1").arg(m_file.errorString());
        m_tmpPath.clear();
        return false;
    }
    return true;
}

bool PartialFile::append(const char* data, qsizetype len) {
    if (!m_file.isOpen()) return false;
    if (m_batch.capacity() == 0) m_batch.reserve(kBatchBytes);
    m_batch.append(data, len);
    return m_batch.size() < kBatchBytes || flush();
}

bool PartialFile::flush() {
    if (!m_file.isOpen()) return false;
    if (m_batch.isEmpty()) return true;
    const bool written = m_file.write(m_batch) == m_batch.size();
    m_batch.resize(0); // keeps the capacity for the next batch
    if (!written) return fail(QStringLiteral("Cannot write the file: %1").arg(m_file.errorString()));
    return true;
}

bool PartialFile::commit(const std::function<QString()>& nextName) {
    if (!flush()) return false;
    if (!syncFileToDisk(m_file))
        return fail(QStringLiteral("Cannot write the file to disk: %1").arg(m_file.errorString()));
#ifndef Q_OS_WIN
    // Complete: it gets the mode any file of the user's gets.
    ::fchmod(m_file.handle(), filedMode());
#endif
    m_file.close();
    if (!renameWithoutReplacing(m_tmpPath, m_finalPath, nextName))
        return fail(QStringLiteral("Cannot move the file to its final name"));
    m_committed = true;
    m_batch = QByteArray();
    syncFolderToDisk(QFileInfo(m_finalPath).absolutePath());
    return true;
}

void PartialFile::discard() {
    m_batch = QByteArray();
    if (m_file.isOpen()) m_file.close();
    if (!m_committed && !m_tmpPath.isEmpty()) QFile::remove(m_tmpPath);
    m_tmpPath.clear();
}

} // namespace lumaro
