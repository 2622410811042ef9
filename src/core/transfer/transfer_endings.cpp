/*
 * Maps a receive server's cancel reason to an ending, and an ending to the sentence shown for it,
 * so presenters need neither the reason strings nor the wording.
 */
#include "core/transfer/transfer_endings.h"

namespace lumaro::transfer_endings {

// The comparison is exact and case-sensitive, so "Stalled" or an empty reason also ends as
// senderCancelled.
IncomingEnding ofServerReason(const QString& reason) {
    if (reason == QLatin1String("file_too_large")) return IncomingEnding::tooLarge;
    if (reason == QLatin1String("stalled")) return IncomingEnding::stalled;
    if (reason == QLatin1String("save_failed")) return IncomingEnding::saveFailed;
    return IncomingEnding::senderCancelled;
}

QString message(IncomingEnding ending, bool isText, bool isFolder, int fileCount) {
    switch (ending) {
    case IncomingEnding::received:
        // Text is tested before folder, and fileCount matters only when both flags are false; a
        // count of 0 takes the plural.
        if (isText) return QStringLiteral("Text received successfully.");
        if (isFolder) return QStringLiteral("Folder received successfully.");
        return fileCount == 1 ? QStringLiteral("File received successfully.")
                              : QStringLiteral("Files received successfully.");
    case IncomingEnding::declined:
        return QString::fromLatin1(kDeclined);
    case IncomingEnding::senderCancelled:
        return QString::fromLatin1(kCancelledBySender);
    case IncomingEnding::receiverCancelled:
        return QString::fromLatin1(kCancelledHere);
    case IncomingEnding::stalled:
        return QString::fromLatin1(kStalled);
    case IncomingEnding::tooLarge:
        return QString::fromLatin1(kTooLarge);
    case IncomingEnding::saveFailed:
        return QString::fromLatin1(kSaveFailed);
    }
    // Reached only by a value outside the enum.
    return {};
}

} // namespace lumaro::transfer_endings
