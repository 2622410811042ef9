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

    PartialFile() = default;
    ~PartialFile() { discard(); }
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    // What to do with something already at the ".tmp" name.
    enum class Stale {
        remove, // ours, left by a crash: removed first
        refuse, // not known to be ours: the open fails and it stays as it is
    };
    // Creates the temporary file exclusively: never through an existing file or link.
    bool open(const QString& finalPath, Stale stale = Stale::remove);
    // Keeps the bytes for the next batch; writes when the batch is full.
    bool append(const char* data, qsizetype len);
    // Writes what is held back, so that the file on disk grows with the progress shown.
    bool flush();
    // Writes the rest, syncs it to disk and moves it to the final name without replacing
    // anything there. When that name was taken meanwhile, `nextName` is asked for another one.
    bool commit(const std::function<QString()>& nextName = {});
    // Closes and deletes the temporary file (nothing after a commit).
    void discard();

    bool isOpen() const { return m_file.isOpen(); }
    QString finalPath() const { return m_finalPath; }
    QString tmpPath() const { return m_tmpPath; }
    // Why the last step failed, without any path in it (it may be shown to a peer).
    QString errorString() const { return m_error; }

private:
    bool fail(const QString& what);

    QFile m_file;
    QString m_finalPath;
    QString m_tmpPath;
    QByteArray m_batch;
    QString m_error;
    bool m_committed = false;
};

// Moves `from` to `to` without replacing anything there; when `to` is taken, `nextName` (if
// given) is asked for another name, a few times. On success `to` holds the name used.
bool renameWithoutReplacing(const QString& from, QString& to, const std::function<QString()>& nextName = {});

// Makes written data durable: the file's bytes, then (where the platform needs it) the folder
// entry that names it.
bool syncFileToDisk(QFile& file);
void syncFolderToDisk(const QString& folder);

} // namespace lumaro
