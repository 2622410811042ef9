/*
 * Turns a list of files into a zip that is pulled piece by piece. read() hands out what is waiting
 * in m_out and, when that is used up, calls produce() for one more step; the archive library
 * answers each step by calling ShareZipOutput::write, which appends to m_out. A failure is final:
 * every later read returns -1.
 */
#include "core/share/share_zip.h"

#include <archive.h>
#include <archive_entry.h>
#include <QFileInfo>

namespace lumaro {

namespace {
constexpr qint64 kZipReadBytes = 64 * 1024;
}

ShareZipStream::~ShareZipStream() {
    if (m_archive) archive_write_free(m_archive); // closes it too; its late output goes nowhere
}

// The library gets the stream's address as callback data, so the object must stay where it was
// built. Returning the full length tells it that everything was taken.
struct ShareZipOutput {
    static la_ssize_t write(archive*, void* self, const void* buffer, std::size_t length) {
        static_cast<ShareZipStream*>(self)->m_out.append(static_cast<const char*>(buffer), qsizetype(length));
        return la_ssize_t(length);
    }
};

ShareZipStream::ShareZipStream(QList<ShareFile> files) : m_files(std::move(files)) {
    m_archive = archive_write_new();
    archive_write_set_format_zip(m_archive);
    archive_write_set_format_option(m_archive, "zip", "compression", "store");
    archive_write_set_format_option(m_archive, "zip", "hdrcharset", "UTF-8");
    // Unblocked: every write reaches us at once, and the end is not padded.
    archive_write_set_bytes_per_block(m_archive, 0);
    archive_write_set_bytes_in_last_block(m_archive, 1);
    if (archive_write_open(m_archive, this, nullptr, &ShareZipOutput::write, nullptr) != ARCHIVE_OK)
        fail(QString::fromUtf8(archive_error_string(m_archive)));
}

bool ShareZipStream::fail(const QString& why) {
    m_failed = true;
    m_error = why;
    return false;
}

qint64 ShareZipStream::read(char* data, qint64 max) {
    // Loops because a step may yield no output, and returning 0 then would look like the end of
    // the archive. The buffer is emptied before each step, so it does not grow with the share.
    while (!m_failed && m_outPos >= m_out.size() && !m_finished) {
        m_out.clear();
        m_outPos = 0;
        if (!produce()) break;
    }
    if (m_failed) return -1;
    const qint64 n = std::min<qint64>(max, m_out.size() - m_outPos);
    if (n <= 0) return 0;
    memcpy(data, m_out.constData() + m_outPos, std::size_t(n));
    m_outPos += n;
    return n;
}

// One step per call, chosen by the state: open the next file and write its header, copy one block,
// or end the entry. A 150,000-byte file takes five: header, blocks of 65,536, 65,536 and 18,928,
// then the end. An empty file takes two.
bool ShareZipStream::produce() {
    if (!m_file.isOpen()) {
        ++m_index;
        if (m_index >= m_files.size()) {
            // Closing writes the zip's directory into m_out, which read() still drains after
            // m_finished is set.
            if (archive_write_close(m_archive) != ARCHIVE_OK)
                return fail(QString::fromUtf8(archive_error_string(m_archive)));
            m_finished = true;
            return true;
        }
        const ShareFile& f = m_files.at(m_index);
        m_file.setFileName(f.path);
        if (!m_file.open(QIODevice::ReadOnly)) return fail(m_file.errorString());
        m_left = f.size;
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname_utf8(entry, f.name.toUtf8().constData());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        archive_entry_set_size(entry, f.size);
        const QDateTime modified = QFileInfo(m_file).lastModified();
        if (modified.isValid()) archive_entry_set_mtime(entry, modified.toSecsSinceEpoch(), 0);
        const int rc = archive_write_header(m_archive, entry);
        archive_entry_free(entry);
        if (rc != ARCHIVE_OK) return fail(QString::fromUtf8(archive_error_string(m_archive)));
        return true;
    }
    if (m_left > 0) {
        char buffer[kZipReadBytes];
        // Capped at m_left, so bytes appended since the listing are left out and the entry matches
        // its header.
        const qint64 n = m_file.read(buffer, std::min(m_left, kZipReadBytes));
        // A file that shrank since it was listed cannot fill the size its header gave.
        if (n <= 0)
            return fail(QStringLiteral("%1 shrank or became unreadable").arg(m_files.at(m_index).name));
        if (archive_write_data(m_archive, buffer, std::size_t(n)) != n)
            return fail(QString::fromUtf8(archive_error_string(m_archive)));
        m_left -= n;
        m_payload += n;
        return true;
    }
    m_file.close();
    if (archive_write_finish_entry(m_archive) != ARCHIVE_OK)
        return fail(QString::fromUtf8(archive_error_string(m_archive)));
    return true;
}

} // namespace lumaro
