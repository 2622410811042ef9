#pragma once

#include <QByteArray>
#include <QString>

namespace lumaro {

// Creates the folder that holds `path` when it is missing; with ownerOnly a folder made here is
// accessible by the owner only.
bool ensureParentFolder(const QString& path, bool ownerOnly);

// Replaces `path` with `data` so that readers see either the old or the new content, never a
// mix, and a failure (disk full, no permission) leaves the old file and no stray temporary file.
// With ownerOnly the file (and its folder, when created here) is readable by the owner only.
// On failure `error` (when given) says why.
bool writeFileAtomically(const QString& path, const QByteArray& data, bool ownerOnly,
                         QString* error = nullptr);

} // namespace lumaro
