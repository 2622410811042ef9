/*
 * Unpacks a zip into a folder in stages, so that most failures come before the target's own
 * content is touched. The archive's size, its entry count and the sizes its entries declare are
 * checked first, and a bundle over these limits stays zipped. The entries are then unpacked into a
 * temporary folder inside the target, while unusable names, links and oversized entries are listed
 * as skipped. Once that pass is complete, the files are moved out to free names. Entry names are
 * turned into clean relative paths by bundleEntryPath() before they are joined to a folder, and
 * the later steps work with that form.
 */
#include "core/cloud/bundle_extractor.h"

#include "core/protocol/file_name_rules.h"
#include "core/storage/partial_file.h"

#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <zip.h>

namespace lumaro {

Q_LOGGING_CATEGORY(lcBundle, "lumaro.cloud.bundle")

namespace {

// The file type bits of a Unix mode, in octal: a link with mode 0120777 masks to 0120000, a
// regular file with mode 0100644 to 0100000.
constexpr quint32 kTypeMask = 0170000;
constexpr quint32 kRegular = 0100000;

struct ZipCloser {
    // Closes the archive without writing anything back, which suits a handle opened read-only.
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct EntryCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

bool isAbsoluteName(const QString& name) {
    // Also matches drive-relative names such as "C:x", which have no slash after the colon.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    return name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')) ||
           drive.match(name).hasMatch();
}

// A file that is neither a symbolic link nor a device: zips from Unix carry the file type in the
// high half of the external attributes; others carry nothing there.
bool isPlainFileEntry(zip_t* zip, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // Attributes that cannot be read count as a refusal, so the entry is skipped.
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0) return false;
    if (system != ZIP_OPSYS_UNIX) return true;
    const quint32 type = (attributes >> 16) & kTypeMask;
    // Zero means that the zip recorded no file type, perhaps only permissions; such an entry
    // passes as a file.
    return type == 0 || type == kRegular;
}

// The folders on the way to `relative` inside `root`, refusing links and files in the way.
bool foldersAreSafe(const QString& root, const QString& relative) {
    const QStringList parts = relative.split(QLatin1Char('/'));
    QString current = root;
    // The last part is the file itself and is left out: for "a/b/c.txt" only "a" and "a/b" are
    // looked at. Folders that do not exist yet pass, since the move creates them.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        current += QLatin1Char('/') + parts.at(i);
        const QFileInfo info(current);
        // The link test cannot be left to exists(), which follows links and is false for one that
        // points nowhere.
        if (info.isSymLink() || (info.exists() && !info.isDir())) return false;
    }
    return true;
}

} // namespace

QString bundleEntryPath(const QString& entryName) {
    if (entryName.isEmpty() || isAbsoluteName(entryName)) return {};
    if (entryName.endsWith(QLatin1Char('/')) || entryName.endsWith(QLatin1Char('\\'))) return {};
    QStringList clean;
    // Both separators split on every system, so "a\b/./c.txt" becomes "a/b/c.txt" when cleaning
    // leaves the parts as they are.
    for (const QString& part : entryName.split(QRegularExpression(QStringLiteral("[/\\\\]")))) {
        if (part.isEmpty() || part == QLatin1String(".")) continue;
        // Refused rather than resolved: even "a/../b", which would stay inside the folder, gives
        // an empty path.
        if (part == QLatin1String("..")) return {};
        const QString name = file_names::cleanDesktopName(part);
        if (name.isEmpty()) return {};
        clean << name;
    }
    return clean.join(QLatin1Char('/'));
}

BundleResult unpackBundle(const QString& zipPath, const QString& targetFolder, const BundleLimits& limits) {
    BundleResult result;
    const QFileInfo zipInfo(zipPath);
    // A missing file has size 0 here and passes on to zip_open(), which reports it as a failure.
    if (zipInfo.size() > limits.maxArchiveBytes) {
        result.outcome = BundleResult::Outcome::keptZipped;
        result.error = QStringLiteral("the bundle is larger than %1 bytes").arg(limits.maxArchiveBytes);
        return result;
    }

    int openError = 0;
#ifdef Q_OS_WIN
    const QByteArray nativePath = zipPath.toUtf8(); // libzip takes UTF-8 names on Windows
#else
    const QByteArray nativePath = QFile::encodeName(zipPath);
#endif
    std::unique_ptr<zip_t, ZipCloser> zip(zip_open(nativePath.constData(), ZIP_RDONLY, &openError));
    if (!zip) {
        zip_error_t e;
        zip_error_init_with_code(&e, openError);
        result.error =
            QStringLiteral("not a readable zip: %1").arg(QString::fromUtf8(zip_error_strerror(&e)));
        zip_error_fini(&e);
        return result;
    }

    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    // Each entry costs a file and a name search, whatever its size.
    if (count > limits.maxEntries) {
        result.outcome = BundleResult::Outcome::keptZipped;
        result.error = QStringLiteral("the bundle holds more than %1 entries").arg(limits.maxEntries);
        return result;
    }
    qint64 declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(zip.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
            result.error = QStringLiteral("entry %1 has no size").arg(i);
            return result;
        }
        // Capping each size at one above the limit keeps the sum from overflowing and the cast
        // from turning negative. With a limit of 100, a declared size near the 64-bit maximum
        // counts as 101 and ends the loop at once.
        declared += qint64(std::min<zip_uint64_t>(st.size, zip_uint64_t(limits.maxTotalBytes) + 1));
        if (declared > limits.maxTotalBytes) {
            result.outcome = BundleResult::Outcome::keptZipped;
            result.error =
                QStringLiteral("the bundle would unpack to more than %1 bytes").arg(limits.maxTotalBytes);
            return result;
        }
    }

    QDir rootDir(targetFolder);
    if (!rootDir.mkpath(QStringLiteral("."))) {
        result.error = QStringLiteral("cannot create \"%1\"").arg(targetFolder);
        return result;
    }
    // Must follow mkpath(), as a path that does not exist has no canonical form. Links in the
    // target path itself are resolved here, so foldersAreSafe() judges only what lies below it.
    const QString root = QFileInfo(rootDir.absolutePath()).canonicalFilePath();
    // Inside the target, so that the files normally sit on the same volume as their destinations.
    // The destructor removes the folder, which is how each early return below cleans up.
    QTemporaryDir staging(root + QStringLiteral("/.lumaro-unpack-XXXXXX"));
    if (!staging.isValid()) {
        result.error = QStringLiteral("cannot create a folder in \"%1\"").arg(root);
        return result;
    }

    // Pass 1: everything into the hidden folder; any failure drops it all.
    QStringList staged;
    qint64 total = 0;
    QByteArray buffer(int(limits.bufferBytes), Qt::Uninitialized);
    for (zip_int64_t i = 0; i < count; ++i) {
        const zip_uint64_t index = zip_uint64_t(i);
        const char* rawName = zip_get_name(zip.get(), index, ZIP_FL_ENC_GUESS);
        const QString name = rawName ? QString::fromUtf8(rawName) : QString();
        zip_stat_t st;
        zip_stat_index(zip.get(), index, 0, &st);
        const bool isFolder = name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'));
        // Folder entries are not reported as skipped. Folders come into being with the files in
        // them, so an empty one does not appear in the target.
        if (isFolder) continue;
        const QString relative = bundleEntryPath(name);
        if (relative.isEmpty()) {
            result.skipped << name + QStringLiteral(": outside the folder or not a usable name");
            continue;
        }
        if (!isPlainFileEntry(zip.get(), index)) {
            result.skipped << name + QStringLiteral(": a link or special file");
            continue;
        }
        // The cast cannot turn negative, because the counting loop has already returned for sizes
        // above maxTotalBytes.
        if (qint64(st.size) > limits.maxEntryBytes) {
            result.skipped << name + QStringLiteral(": larger than %1 bytes").arg(limits.maxEntryBytes);
            continue;
        }
        const QString out = staging.path() + QLatin1Char('/') + relative;
        if (!QDir().mkpath(QFileInfo(out).path())) {
            result.error = QStringLiteral("cannot create the folder of \"%1\"").arg(relative);
            return result;
        }
        std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(zip.get(), index, 0));
        QFile file(out);
        if (!entry || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            result.error = QStringLiteral("cannot unpack \"%1\"").arg(relative);
            return result;
        }
        qint64 written = 0;
        for (;;) {
            const zip_int64_t n = zip_fread(entry.get(), buffer.data(), zip_uint64_t(buffer.size()));
            if (n < 0) {
                result.error = QStringLiteral("\"%1\" is damaged: %2")
                                   .arg(relative, QString::fromUtf8(zip_file_strerror(entry.get())));
                return result;
            }
            if (n == 0) break;
            // Counted before the write, so the surplus never reaches the disk: an entry that
            // declares 10 bytes and yields 12 fails with the second count still unwritten.
            written += n;
            total += n;
            // The directory promised these sizes; content beyond them is a bomb in disguise.
            if (written > qint64(st.size) || written > limits.maxEntryBytes || total > limits.maxTotalBytes) {
                result.error = QStringLiteral("\"%1\" holds more than it declares").arg(relative);
                return result;
            }
            if (file.write(buffer.constData(), n) != n) {
                result.error = QStringLiteral("cannot write \"%1\": %2").arg(relative, file.errorString());
                return result;
            }
        }
        // QFile buffers its writes, so a full disk may show only here. Without this check a
        // truncated file could be moved into place.
        if (!file.flush()) {
            result.error = QStringLiteral("cannot write \"%1\": %2").arg(relative, file.errorString());
            return result;
        }
        file.close();
        // Two entries may clean to the same path. The later one has overwritten the staged file,
        // so the path is listed once: "a", "b", "a" leaves "b", "a". A second listing would try to
        // move a file that is already gone.
        staged.removeAll(relative);
        staged << relative;
    }

    // Pass 2: every destination checked before the first move.
    QStringList movable;
    for (const QString& relative : staged) {
        if (foldersAreSafe(root, relative))
            movable << relative;
        else
            result.skipped << relative + QStringLiteral(": a link or a file is in the way");
    }
    for (const QString& relative : movable) {
        // The path as the bundle wants it; the name actually used may differ when this one is
        // taken.
        const QFileInfo wanted(root + QLatin1Char('/') + relative);
        const QString folder = wanted.path();
        auto freeName = [&] { return file_names::uniqueFilePath(folder, wanted.fileName()); };
        QString destination = freeName();
        if (!QDir().mkpath(folder) ||
            !renameWithoutReplacing(staging.path() + QLatin1Char('/') + relative, destination, freeName)) {
            // Rare (the disk changed under us): what moved stays, the rest goes with the staging folder.
            result.error = QStringLiteral("cannot move \"%1\" into place").arg(relative);
            qCWarning(lcBundle) << result.error;
            return result;
        }
        // Recorded after each move, so a failure further on still returns the names that are
        // already in place.
        result.written << QDir(root).relativeFilePath(destination);
    }
    // Reached only after every move has worked; the returns above leave the zip where it was.
    // Skipped entries do not prevent this, nor the outcome below.
    QFile::remove(zipPath);
    result.outcome = BundleResult::Outcome::unpacked;
    return result;
}

} // namespace lumaro
