#pragma once

#include "core/share/link_share.h"

#include <memory>
#include <QByteArray>
#include <QFile>

struct archive;

namespace lumaro {

// A zip of a share's files made while it is read: each pull reads a little of the current file
// and hands out what the archive library wrote for it, so neither the files nor the archive are
// ever held whole. Entries are stored (most shared files are compressed already, and storing
// keeps the link's speed), with Zip64 where a file needs it.
class ShareZipStream {
public:
    explicit ShareZipStream(QList<ShareFile> files);
    ~ShareZipStream();
    ShareZipStream(const ShareZipStream&) = delete;
    ShareZipStream& operator=(const ShareZipStream&) = delete;

    // Up to `max` bytes of the archive: the count, 0 at its end, -1 when a file could not be read
    // whole (it vanished, shrank or became unreadable) or the archive library failed.
    qint64 read(char* data, qint64 max);
    // Bytes of the files read so far, for progress against the share's total size.
    qint64 payloadBytes() const { return m_payload; }
    QString errorString() const { return m_error; }

private:
    friend struct ShareZipOutput;
    bool produce();
    bool fail(const QString& why);

    QList<ShareFile> m_files;
    archive* m_archive = nullptr;
    QByteArray m_out;
    qsizetype m_outPos = 0;
    int m_index = -1;
    QFile m_file;
    qint64 m_left = 0; // of the current file
    qint64 m_payload = 0;
    bool m_finished = false;
    bool m_failed = false;
    QString m_error;
};

} // namespace lumaro
