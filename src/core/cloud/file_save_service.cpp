/*
 * Sorts a file on disk into a save folder by its extension: audio goes to a Lumaro folder under
 * the music location, everything else to the default save directory. saveFile() picks the folder
 * and its label, then _copyToDir() moves the file there under a free name. The base folders are
 * fixed at construction, while the default directory is worked out on each call, so a changed
 * preference takes effect with the next file.
 */
#include "core/cloud/file_save_service.h"

#include "core/platform/platform.h"
#include "core/platform/save_folder.h"
#include "core/protocol/file_name_rules.h"
#include "core/settings/preference_keys.h"
#include "core/storage/preference_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

namespace lumaro {

namespace {

const QSet<QString> kImages = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                               QStringLiteral("gif"), QStringLiteral("webp"), QStringLiteral("bmp")};
const QSet<QString> kVideos = {QStringLiteral("mp4"), QStringLiteral("mov"), QStringLiteral("avi"),
                               QStringLiteral("mkv")};
// Lower case and without the dot, because saveFile() lowers the extension before looking it up.
const QSet<QString> kAudio = {QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("flac"),
                              QStringLiteral("aac"), QStringLiteral("ogg")};

} // namespace

// Folders passed in replace the platform's as a whole; a field left empty is not filled from
// platformFolders().
FileSaveService::FileSaveService(PreferenceStore& store, std::optional<Folders> folders)
    : m_store(store), m_folders(folders ? *folders : platformFolders()) {}

FileSaveService& FileSaveService::instance() {
    static FileSaveService service(PreferenceStore::instance());
    return service;
}

FileSaveService::Folders FileSaveService::platformFolders() {
    const auto bases = platform::SaveFolderBases::current();
    Folders f;
    f.home = bases.home;
    f.downloads = bases.downloads;
    f.documents = bases.documents;
#ifndef Q_OS_WIN
    // On Windows music stays empty, so musicDirectory() builds it from home instead.
    f.music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
#endif
    return f;
}

QString FileSaveService::getDefaultSaveDirectory() const {
    if (!m_runSaveDirectory.isEmpty()) return m_runSaveDirectory;
    return platform::saveFolder(prefs::cloudSaveDirectory.read(m_store), bases());
}

platform::SaveFolderBases FileSaveService::bases() const {
    return platform::SaveFolderBases{m_folders.home, m_folders.downloads, m_folders.documents};
}

QString FileSaveService::musicDirectory() const {
    // The home folder decides first: without one, even a set music folder is passed over in favour
    // of documents.
    if (!m_folders.home.isEmpty()) {
        const QString music =
            m_folders.music.isEmpty() ? m_folders.home + QStringLiteral("/Music") : m_folders.music;
        return QDir(music).filePath(QStringLiteral("Lumaro"));
    }
    return QDir(m_folders.documents).filePath(QStringLiteral("Lumaro"));
}

std::optional<FileSaveResult> FileSaveService::saveFile(const QString& path) const {
    const QString name = QFileInfo(path).fileName();
    // Takes the text after the last dot, so "Song.Live.MP3" gives "mp3". A name without a dot
    // gives an empty extension and goes to the default directory.
    const QString ext =
        name.contains(QLatin1Char('.')) ? name.section(QLatin1Char('.'), -1).toLower() : QString();
    if (kAudio.contains(ext)) return _copyToDir(path, musicDirectory(), QStringLiteral("Music/Lumaro"));
    return _copyToDir(path, getDefaultSaveDirectory(), QStringLiteral("Downloads/Lumaro"));
}

std::optional<FileSaveResult> FileSaveService::_copyToDir(const QString& path, const QString& folder,
                                                          const QString& label) const {
    if (!QDir().mkpath(folder)) return std::nullopt;
    const QDir dir(folder);
    const QString name = QFileInfo(path).fileName();
    // Without this check a file already in its folder would find its own name taken and be renamed
    // to "name (1)".
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(dir.filePath(name)).absoluteFilePath())
        return FileSaveResult{name, dir.filePath(name), label}; // already filed
    // QFile::rename never replaces an existing file; across file systems it copies and removes.
    for (int n = 0; n < 10000; ++n) {
        const QString candidate = n == 0 ? name : file_names::numberedName(name, n, QStringLiteral(" (%1)"));
        const QString target = dir.filePath(candidate);
        // exists() follows links and reports false for a dangling one, so the link test is needed
        // to count that name as taken.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) continue;
        if (QFile::rename(path, target)) return FileSaveResult{candidate, target, label};
        // A target that exists now was created after the check above, so the loop tries the next
        // number.
        if (!QFileInfo::exists(target)) return std::nullopt; // failed for another reason
    }
    return std::nullopt;
}

} // namespace lumaro
