#pragma once

#include <functional>
#include <QByteArray>
#include <QFile>
#include <QString>

namespace lumaro {

// A file that arrives piece by piece: written under its final name plus ".tmp", and moved to
// the final name only once it is complete and on disk. The final name therefore never holds a
// partial file, not even after a power cut; a discarded or abandoned file leaves nothing behind.
class PartialFile {
public:
    static constexpr qsizetype kBatchBytes = 1024 * 1024;
    // Pieces this large are written as they come rather than copied into the batch first.
    static constexpr qsizetype kDirectBytes = 256 * 1024;
    // Written data is handed to the disk in windows of this size while more arrives, so that the
    // flush at the end finds little left, and older windows leave the page cache.
    static constexpr qint64 kWriteBackBytes = 8 * 1024 * 1024;
    // Disk space is reserved this far ahead of the data (never past the expected size): the file
    // gets contiguous blocks and the final flush no allocation work, without a large offer
    // holding space it has not begun to fill.
    static constexpr qint64 kReserveAheadBytes = 64 * 1024 * 1024;

    PartialFile() = default;
    ~PartialFile() { discard(); }
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    // What to do with something already at the ".tmp" name.
    enum class Stale {
        remove, // ours, left by a crash: removed first
        refuse, // not known to be ours: the open fails and it stays as it is
    };
    // Creates the temporary file exclusively: never through an existing file or link. With
    // `expectedBytes`, disk space is reserved ahead of the data where the file system can, and a
    // disk that has no room for it fails here (or at the next reservation) rather than midway
    // through a write.
    bool open(const QString& finalPath, Stale stale = Stale::remove, qint64 expectedBytes = -1);
    // Keeps the bytes for the next batch; writes when the batch is full.
    bool append(const char* data, qsizetype len);
    // Writes what is held back, so that the file on disk grows with the progress shown.
    bool flush();
    // Writes the rest, syncs it to disk and moves it to the final name without replacing
    // anything there. When that name was taken meanwhile, `nextName` is asked for another one.
    bool commit(const std::function<QString()>& nextName = {});

    // commit() in two steps, so that the slow first one can run elsewhere (see DurableCommits).
    // Writes the rest, syncs it to disk and closes the file; on failure the file is discarded.
    bool syncData();
    enum class Move {
        moved,
        taken, // the final name is taken and no `nextName` was given: the file stays as it is
        failed // discarded
    };
    // After syncData(): moves the file to its final name, then (with `syncFolder`) makes the
    // name durable too.
    Move moveToFinalName(const std::function<QString()>& nextName = {}, bool syncFolder = true);
    bool isCommitted() const { return m_committed; }
    // Closes and deletes the temporary file (nothing after a commit).
    void discard();

    bool isOpen() const { return m_file.isOpen(); }
    QString finalPath() const { return m_finalPath; }
    QString tmpPath() const { return m_tmpPath; }
    // Why the last step failed, without any path in it (it may be shown to a peer).
    QString errorString() const { return m_error; }

    // Bytes written to the file so far (not counting what the batch holds).
    qint64 writtenBytes() const { return m_written; }

private:
    bool fail(const QString& what);
    bool writeOut(const char* data, qsizetype len);
    void startWriteBack();
    bool reserveFor(qint64 end);
    void dropFromCache(qint64 from, qint64 len);

    QFile m_file;
    QString m_finalPath;
    QString m_tmpPath;
    QByteArray m_batch;
    QString m_error;
    bool m_committed = false;
    qint64 m_written = 0;
    qint64 m_writeBackFrom = 0; // first byte not yet handed to the disk
    qint64 m_droppedUpTo = 0;   // bytes before this were let go from the page cache
    qint64 m_expected = 0;      // the size announced for the file; 0: unknown, or no reserving
    qint64 m_reservedUpTo = 0;
};

// Moves `from` to `to` without replacing anything there; when `to` is taken, `nextName` (if
// given) is asked for another name, a few times. On success `to` holds the name used.
bool renameWithoutReplacing(const QString& from, QString& to, const std::function<QString()>& nextName = {});

// Makes written data durable: the file's bytes, then (where the platform needs it) the folder
// entry that names it.
bool syncFileToDisk(QFile& file);
void syncFolderToDisk(const QString& folder);

} // namespace lumaro
