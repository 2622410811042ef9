#pragma once

#include <functional>
#include <optional>
#include <QString>

#include "core/platform/save_folder.h"

namespace lumaro {

class PreferenceStore;

struct FileSaveResult {
    QString fileName;
    QString savedPath;
    QString locationLabel; // "Downloads/Lumaro" or "Music/Lumaro"
};

// Files a received file into the folder its kind belongs to, under a name that takes nothing
// away from files already there. Knows nothing of where the file came from.
class FileSaveService {
public:
    // The environment: the user's home (USERPROFILE on Windows), the documents folder.
    struct Folders {
        QString home;      // empty: none
        QString downloads; // empty: home + "/Downloads"
        QString music;     // empty: home + "/Music"
        QString documents;
    };

    explicit FileSaveService(PreferenceStore& store, std::optional<Folders> folders = std::nullopt);
    static FileSaveService& instance();

    // The folder set for this run, else the save-folder rule over the cloud downloads' own choice.
    QString getDefaultSaveDirectory() const;
    // Files go to `folder` for this object's life, whatever the stored choice says.
    void setSaveDirectory(const QString& folder) { m_runSaveDirectory = folder; }
    // Moves the file into its folder as "name", "name (1)", …; nothing when it could not be moved
    // (the source then stays where it was).
    std::optional<FileSaveResult> saveFile(const QString& path) const;

    static Folders platformFolders();

private:
    platform::SaveFolderBases bases() const;
    QString musicDirectory() const;
    std::optional<FileSaveResult> _copyToDir(const QString& path, const QString& folder,
                                             const QString& label) const;

    PreferenceStore& m_store;
    Folders m_folders;
    QString m_runSaveDirectory;
};

} // namespace lumaro
