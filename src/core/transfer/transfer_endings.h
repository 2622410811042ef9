#pragma once

#include <QString>

namespace lumaro {

// How an incoming transfer ended, in the words both receive stacks and every presenter (banner,
// summary, command line) use for it.
enum class IncomingEnding {
    received,          // every file arrived (and, where the stack files them, was filed)
    declined,          // by the user, or unanswered when the answer window passed
    senderCancelled,   // withdrawn or stopped by the sender, or the sender went away
    receiverCancelled, // stopped on this device after it was accepted
    stalled,           // nothing arrived for the stall time
    tooLarge,          // an upload over the size limit
    saveFailed,        // a file could not be stored or filed on this device
};

namespace transfer_endings {

inline constexpr const char* kDeclined = "Transfer declined.";
inline constexpr const char* kCancelledBySender = "Transfer cancelled by sender.";
inline constexpr const char* kCancelledHere = "Transfer cancelled on this device.";
inline constexpr const char* kTooLarge = "File too large. Transfer rejected.";
inline constexpr const char* kStalled = "Transfer interrupted. The sender stopped responding.";
inline constexpr const char* kSaveFailed = "Transfer failed. A file could not be saved on this device.";

// The ending a receive server's cancel reason names; an unknown reason counts as the sender's.
IncomingEnding ofServerReason(const QString& reason);

// The result message. A received transfer is named by what arrived: one text, a folder, one
// file or several files.
QString message(IncomingEnding ending, bool isText = false, bool isFolder = false, int fileCount = 1);

} // namespace transfer_endings

} // namespace lumaro
