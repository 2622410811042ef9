#pragma once

#include "core/send/win_selected_item.h"

#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

namespace lumaro {

// The files found under the picked folders, and what stood in the way.
struct FolderExpansion {
    // Regular files in listing order, each under its bare name (no relative path), with its
    // length on disk at listing time.
    QList<PickedFile> files;
    // Picked paths that no longer exist, or are no longer folders; skipped.
    QStringList missingFolders;
    // Folders or sub-folders that could not be listed, or not to the end.
    QStringList unreadableFolders;
    // Regular files that were found but vanished or cannot be opened for reading; left out.
    QStringList droppedFiles;
    // How many folders were asked for.
    int folderCount = 0;

    // Every folder that exists was listed to the end.
    bool isComplete() const { return unreadableFolders.isEmpty(); }
    // Files were found, but none could be kept.
    bool onlyUnreadableFiles() const { return files.isEmpty() && !droppedFiles.isEmpty(); }
    // The information message when the send must stop before any network traffic (nothing to
    // send, or a folder that could not be listed completely); nothing when it may go on.
    std::optional<QString> stopMessage() const;
};

// Lists each existing folder recursively without following links: symbolic links (to files or
// folders), sockets, pipes and devices are skipped, so link loops end nowhere. The folder path
// itself is resolved once, as the picker gave it. Runs synchronously on the caller's thread.
FolderExpansion expandFolders(const QStringList& folders);

} // namespace lumaro
