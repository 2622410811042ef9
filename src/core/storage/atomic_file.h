#pragma once

#include <QByteArray>
#include <QString>

namespace lumaro {

// Replaces `path` with `data` so that readers see either the old or the new content, never a
// mix. With ownerOnly the file (and its folder, when created here) is readable by the owner only.
bool writeFileAtomically(const QString& path, const QByteArray& data, bool ownerOnly);

} // namespace lumaro
