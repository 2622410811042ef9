#pragma once

#include <QString>

namespace lumaro {

enum class MimeFlavour { Desktop, Mobile };

// MIME type of a file from the characters after its last "." (lower-cased); anything unknown,
// and a name without ".", is "application/octet-stream". The mobile flavour also knows ogg.
QString mimeTypeForFileName(const QString& fileName, MimeFlavour flavour = MimeFlavour::Desktop);

} // namespace lumaro
