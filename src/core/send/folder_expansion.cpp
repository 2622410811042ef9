#include "core/send/folder_expansion.h"

#include <filesystem>
#include <QFile>
#include <system_error>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lumaro {

namespace fs = std::filesystem;

namespace {

// Byte-exact conversions: a name that is not valid UTF-8 must neither throw nor change.
fs::path toFsPath(const QString& path) {
#ifdef Q_OS_WIN
    return fs::path(path.toStdWString());
#else
    return fs::path(QFile::encodeName(path).toStdString());
#endif
}

QString fromFsPath(const fs::path& path) {
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

// The length of a regular file that can be opened for reading, or nothing. Opening is the only
// honest readability test (permissions, locks, ACLs). On POSIX the open neither blocks on a pipe
// nor follows a link that replaced the file since it was listed.
std::optional<qint64> readableLength(const fs::path& path) {
#ifdef Q_OS_UNIX
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!regular) return std::nullopt;
    return qint64(st.st_size);
#else
    QFile file(fromFsPath(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.size();
#endif
}

// Whether the text path leads back to the same file: names that are not valid in the local
// encoding decode lossily, and a later open through the text would miss or hit another file.
bool reachable(const QString& path, const fs::path& native) {
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    Q_UNUSED(native);
    return true;
#else
    return QFile::encodeName(path).toStdString() == native.native();
#endif
}

class Lister {
public:
    explicit Lister(FolderExpansion& out) : m_out(out) {}

    // Depth-first, each directory's entries in the order the file system gives them.
    void list(const fs::path& root) {
        std::vector<fs::directory_iterator> stack;
        if (!open(root, stack)) return;
        while (!stack.empty()) {
            if (stack.back() == fs::directory_iterator()) {
                stack.pop_back();
                continue;
            }
            const fs::directory_entry entry = *stack.back();
            std::error_code ec;
            stack.back().increment(ec);
            if (ec) {
                m_out.unreadableFolders.append(fromFsPath(entry.path().parent_path()));
                stack.pop_back();
            }
            take(entry, stack);
        }
    }

private:
    bool open(const fs::path& dir, std::vector<fs::directory_iterator>& stack) {
        std::error_code ec;
        fs::directory_iterator it(dir, ec);
        if (ec) {
            m_out.unreadableFolders.append(fromFsPath(dir));
            return false;
        }
        stack.push_back(std::move(it));
        return true;
    }

    void take(const fs::directory_entry& entry, std::vector<fs::directory_iterator>& stack) {
        std::error_code ec;
        const fs::file_status st = entry.symlink_status(ec);
        if (ec) return; // gone since it was listed: nothing to tell what it was
        if (fs::is_directory(st)) {
            open(entry.path(), stack);
        } else if (fs::is_regular_file(st)) {
            const QString path = fromFsPath(entry.path());
            const auto length = reachable(path, entry.path()) ? readableLength(entry.path()) : std::nullopt;
            if (length)
                m_out.files.append(PickedFile{WinSelectedItem::_nameOf(path), path, *length});
            else
                m_out.droppedFiles.append(path);
        }
    }

    FolderExpansion& m_out;
};

} // namespace

std::optional<QString> FolderExpansion::stopMessage() const {
    static const QString one = QStringLiteral("Folder is empty or unreadable. Choose another folder.");
    if (files.isEmpty())
        return folderCount > 1 ? QStringLiteral("All selected folders are empty or unreadable.") : one;
    // Sending part of a folder as if it were all of it would mislead the receiver.
    if (!isComplete()) return one;
    return std::nullopt;
}

FolderExpansion expandFolders(const QStringList& folders) {
    FolderExpansion out;
    out.folderCount = int(folders.size());
    Lister lister(out);
    for (const QString& folder : folders) {
        const fs::path root = toFsPath(folder);
        std::error_code ec;
        const fs::file_status st = fs::status(root, ec);
        if (st.type() == fs::file_type::not_found || (!ec && !fs::is_directory(st))) {
            out.missingFolders.append(folder);
        } else if (ec) {
            out.unreadableFolders.append(folder); // its existence cannot be tested
        } else {
            lister.list(root);
        }
    }
    return out;
}

} // namespace lumaro
