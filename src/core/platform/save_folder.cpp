#include "core/platform/save_folder.h"

#include "core/platform/platform.h"

#include <QDir>
#include <QFileInfo>

namespace lumaro::platform {

namespace {

const QString kSaveFolderName = QStringLiteral("Lumaro");

bool prepareFolder(const QString& folder) {
    if (folder.trimmed().isEmpty() || !QDir().mkpath(folder)) return false;
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

} // namespace

SaveFolderBases SaveFolderBases::current() {
#ifdef Q_OS_WIN
    // The profile's Downloads folder, as the user sees it in Explorer.
    return SaveFolderBases{qEnvironmentVariable("USERPROFILE"), QString(), documentsFolder()};
#else
    return SaveFolderBases{homeFolder(), downloadsFolder(), documentsFolder()};
#endif
}

QString defaultSaveFolder(const SaveFolderBases& bases) {
    if (!bases.downloads.isEmpty()) return QDir(bases.downloads).filePath(kSaveFolderName);
    if (!bases.home.isEmpty())
        return QDir(bases.home).filePath(QStringLiteral("Downloads/") + kSaveFolderName);
    if (!bases.documents.isEmpty()) return QDir(bases.documents).filePath(kSaveFolderName);
    return {};
}

QString saveFolder(const QString& chosen, const SaveFolderBases& bases) {
    return chosen.trimmed().isEmpty() ? defaultSaveFolder(bases) : chosen;
}

QString usableSaveFolder(const QString& chosen, const SaveFolderBases& bases) {
    if (!chosen.trimmed().isEmpty() && prepareFolder(chosen)) return chosen;
    // The default itself falls back to the documents folder when the downloads one is unusable.
    SaveFolderBases rest = bases;
    while (true) {
        const QString folder = defaultSaveFolder(rest);
        if (folder.isEmpty()) return {};
        if (prepareFolder(folder)) return folder;
        if (!rest.downloads.isEmpty())
            rest.downloads.clear();
        else if (!rest.home.isEmpty())
            rest.home.clear();
        else
            return {};
    }
}

} // namespace lumaro::platform
