#include "core/storage/partial_file.h"

#include <algorithm>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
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

bool PartialFile::open(const QString& finalPath, Stale stale, qint64 expectedBytes) {
    discard();
    m_written = m_writeBackFrom = m_droppedUpTo = m_reservedUpTo = 0;
    m_expected = std::max<qint64>(expectedBytes, 0);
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
    return reserveFor(1);
}

bool PartialFile::reserveFor(qint64 end) {
    if (m_expected <= 0 || end <= m_reservedUpTo) return true;
#ifdef Q_OS_LINUX
    const qint64 upTo = std::min(m_expected, std::max(end, m_written) + kReserveAheadBytes);
    if (upTo <= m_reservedUpTo) return true; // all of the expected size is reserved
    // KEEP_SIZE: the file's length still tells how much arrived.
    if (::fallocate(m_file.handle(), FALLOC_FL_KEEP_SIZE, off_t(m_reservedUpTo),
                    off_t(upTo - m_reservedUpTo)) == 0) {
        m_reservedUpTo = upTo;
        return true;
    }
    if (errno == ENOSPC)
        return fail(
            QStringLiteral("Cannot write the file: %1").arg(QString::fromLocal8Bit(::strerror(ENOSPC))));
#endif
    // Not supported here: blocks are allocated as the bytes come.
    m_expected = 0;
    return true;
}

bool PartialFile::append(const char* data, qsizetype len) {
    if (!m_file.isOpen()) return false;
    if (m_batch.isEmpty() && len >= kDirectBytes) return writeOut(data, len);
    // A small file needs no batch larger than itself (ten thousand of them arrive in a second).
    if (m_batch.capacity() == 0)
        m_batch.reserve(m_expected > 0 ? qsizetype(std::min<qint64>(kBatchBytes, m_expected)) : kBatchBytes);
    m_batch.append(data, len);
    return m_batch.size() < kBatchBytes || flush();
}

bool PartialFile::flush() {
    if (!m_file.isOpen()) return false;
    if (m_batch.isEmpty()) return true;
    const bool written = writeOut(m_batch.constData(), m_batch.size());
    if (written) m_batch.resize(0); // keeps the capacity for the next batch
    return written;
}

bool PartialFile::writeOut(const char* data, qsizetype len) {
    if (!reserveFor(m_written + len)) return false;
    // A write cut short (the disk filled up in its middle) sets no error: the next one says why.
    for (qsizetype done = 0; done < len;) {
        const qint64 n = m_file.write(data + done, len - done);
        if (n <= 0) return fail(QStringLiteral("Cannot write the file: %1").arg(m_file.errorString()));
        done += qsizetype(n);
    }
    m_written += len;
    if (m_written - m_writeBackFrom >= kWriteBackBytes) startWriteBack();
    return true;
}

void PartialFile::startWriteBack() {
#ifdef Q_OS_LINUX
    // Starts the disk on the newest window without waiting for it: the transfer goes on while
    // the disk writes, instead of the whole file waiting for the flush after its last byte.
    ::sync_file_range(m_file.handle(), m_writeBackFrom, m_written - m_writeBackFrom, SYNC_FILE_RANGE_WRITE);
    // The window before it has had a window's time to reach the disk; clean pages of it leave the
    // cache (pages still being written stay), so a large receive does not push out the user's.
    const qint64 settled = m_writeBackFrom - kWriteBackBytes;
    if (settled > m_droppedUpTo) dropFromCache(m_droppedUpTo, settled - m_droppedUpTo);
#endif
    m_writeBackFrom = m_written;
}

void PartialFile::dropFromCache(qint64 from, qint64 len) {
#ifdef Q_OS_LINUX
    ::posix_fadvise(m_file.handle(), off_t(from), off_t(len), POSIX_FADV_DONTNEED);
    m_droppedUpTo = from + len;
#else
    Q_UNUSED(from);
    Q_UNUSED(len);
#endif
}

bool PartialFile::commit(const std::function<QString()>& nextName) {
    return syncData() && moveToFinalName(nextName) == Move::moved;
}

bool PartialFile::syncData() {
    if (!flush()) return false;
    if (!syncFileToDisk(m_file))
        return fail(QStringLiteral("Cannot write the file to disk: %1").arg(m_file.errorString()));
    // All of it is clean now; a large file need not stay cached (a small one likely gets opened).
    if (m_written >= kWriteBackBytes) dropFromCache(m_droppedUpTo, m_written - m_droppedUpTo);
#ifndef Q_OS_WIN
    // Complete: it gets the mode any file of the user's gets.
    ::fchmod(m_file.handle(), filedMode());
#endif
    m_file.close();
    return true;
}

PartialFile::Move PartialFile::moveToFinalName(const std::function<QString()>& nextName, bool syncFolder) {
    if (m_tmpPath.isEmpty() || m_committed || m_file.isOpen()) {
        m_error = QStringLiteral("Cannot move the file to its final name");
        return Move::failed;
    }
    if (!renameWithoutReplacing(m_tmpPath, m_finalPath, nextName)) {
        const QFileInfo taken(m_finalPath);
        if (!nextName && (taken.exists() || taken.isSymLink())) {
            m_error = QStringLiteral("The final name is taken");
            return Move::taken;
        }
        fail(QStringLiteral("Cannot move the file to its final name"));
        return Move::failed;
    }
    m_committed = true;
    m_batch = QByteArray();
    if (syncFolder) syncFolderToDisk(QFileInfo(m_finalPath).absolutePath());
    return Move::moved;
}

void PartialFile::discard() {
    m_batch = QByteArray();
    if (m_file.isOpen()) m_file.close();
    if (!m_committed && !m_tmpPath.isEmpty()) QFile::remove(m_tmpPath);
    m_tmpPath.clear();
}

} // namespace lumaro
