#pragma once

#include <QString>

// Folders that other local users must not read or plant anything in: transfers waiting to be
// filed, the single-instance socket. Shared by every stack so the rule is kept in one place.
namespace lumaro::platform {

// True when `path` is a real folder (not a link) owned by this user that no one else may enter.
bool isPrivateFolder(const QString& path);
// Creates `path` as a private folder, or accepts it when it already is one. An existing folder
// that belongs to someone else, is a link, or is open to others is refused: empty result.
QString ensurePrivateFolder(const QString& path);
// A new private folder with a unique name under the system's temporary folder; empty on failure.
QString makePrivateTempFolder(const QString& prefix);
// The per-user runtime folder: XDG_RUNTIME_DIR when it is private, else a private folder of our
// own under the temporary folder. Empty when neither can be had safely.
QString runtimeFolder();

} // namespace lumaro::platform
