#pragma once

#include <QString>

// Where received files go. Every part that names the save folder (both receive servers, the
// filing of cloud downloads, the settings screen, the command line) asks this one rule, so they
// cannot disagree.
namespace lumaro::platform {

// The folders the default is built from; empty members are missing.
struct SaveFolderBases {
    QString home;
    QString downloads;
    QString documents;
    // The running user's folders.
    static SaveFolderBases current();
};

// Downloads/Lumaro (the downloads folder, else home + "/Downloads"), else documents/Lumaro.
// Empty when none of the bases is known.
QString defaultSaveFolder(const SaveFolderBases& bases = SaveFolderBases::current());

// The chosen folder when it is not blank, else the default. Touches nothing; the writer creates
// it, and a choice that cannot be made fails the write rather than going elsewhere unseen.
QString saveFolder(const QString& chosen, const SaveFolderBases& bases = SaveFolderBases::current());

} // namespace lumaro::platform
