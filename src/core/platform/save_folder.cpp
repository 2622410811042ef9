/*
 * Decides where received files go by comparing strings, without looking at the disk. A choice that
 * is not blank wins; otherwise the first known base folder supplies the default.
 */
#include "core/platform/save_folder.h"

#include "core/platform/platform.h"

#include <QDir>

namespace lumaro::platform {

namespace {

const QString kSaveFolderName = QStringLiteral("Lumaro");

} // namespace

// On Windows the downloads member stays empty, so the default is built from the home folder:
// C:/Users/a gives C:/Users/a/Downloads/Lumaro.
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
    // Trimming only serves the blank test; a real choice is returned with its spaces.
    return chosen.trimmed().isEmpty() ? defaultSaveFolder(bases) : chosen;
}

} // namespace lumaro::platform
