/*
 * Words the send screens: it turns raw client failures into sentences, those sentences into
 * catalogue keys, and seconds into short times. On the one-peer screen a failure passes through
 * transferScreenMessage() and the stored result later through transferMessageKey(), so the two
 * must agree on their wording. LocalSendRules offers such helpers to the views and forwards most
 * of its work to shared functions.
 */
#include "app/localmode/local_send_rules.h"

#include "core/identity/device_name_utils.h"
#include "core/util/file_kinds.h"
#include "core/util/transfer_texts.h"

namespace lumaro {

namespace local_send_rules {

namespace {

// One rule: any of the words selects the message. An initializer_list does not own its elements,
// so a Row must not be kept beyond the call it is written in.
struct Row {
    std::initializer_list<const char*> words;
    const char* message;
};

QString byTable(const QString& clientMessage, std::initializer_list<Row> rows, const char* otherwise) {
    // Only the message is lower-cased here, so the words in the tables are written in lower case.
    const QString lower = clientMessage.toLower();
    // The first matching row wins, so the order of a table matters: a text with both "connection
    // reset" and "timed out" reads as a cancel.
    for (const Row& row : rows)
        if (transfer_texts::containsAnyOf(lower, row.words)) return QString::fromUtf8(row.message);
    return QString::fromUtf8(otherwise);
}

QString minutesAndSeconds(int seconds) {
    // 125 gives "2m 5s". Seconds are not padded and there are no hours: 3600 gives "60m 0s".
    return QStringLiteral("%1m %2s").arg(seconds / 60).arg(seconds % 60);
}

} // namespace

QString transferScreenMessage(const QString& clientMessage) {
    // The first row uses the shared constant because LocalTransferScreenModel::titleKey() compares
    // the stored message with it for equality.
    return byTable(
        clientMessage,
        {{{"connection reset", "errno = 104"}, kCancelledByReceiver},
         {{"connection refused", "errno = 111"},
          "Could not connect to the device. Make sure Lumaro is open on the other device."},
         {{"timed out", "timeout"}, "Connection timed out. Make sure both devices are on the same WiFi."},
         {{"network unreachable", "errno = 101"}, "Network unreachable. Check your WiFi connection."},
         {{"broken pipe", "errno = 32"}, "Transfer was interrupted. The receiver may have lost connection."}},
        "Transfer failed. Please try again.");
}

QString transferMessageKey(const QString& storedMessage) {
    // Looks for fragments of the sentences above: "Could not connect to the device. ..." gives
    // "couldNotConnect". Rewording a sentence without its fragment here sends it to the general
    // key.
    const QString lower = storedMessage.toLower();
    if (lower.contains(QLatin1String("cancelled by the receiver")))
        return QStringLiteral("cancelledByReceiver");
    if (lower.contains(QLatin1String("could not connect"))) return QStringLiteral("couldNotConnect");
    if (lower.contains(QLatin1String("connection timed out"))) return QStringLiteral("connectionTimedOut");
    if (lower.contains(QLatin1String("network unreachable"))) return QStringLiteral("networkUnreachable");
    if (lower.contains(QLatin1String("interrupted"))) return QStringLiteral("transferInterrupted");
    // Compared as a whole and with its case, unlike the fragments above.
    if (storedMessage == QLatin1String(kNoFilesFound)) return QStringLiteral("noFilesFoundToSend");
    // Also the key for stored messages without one of their own, such as "No transfer client".
    return QStringLiteral("transferFailed");
}

QString multiScreenMessage(const QString& clientMessage) {
    // The same words in the same order as the one-peer table, with shorter sentences.
    return byTable(clientMessage,
                   {{{"connection reset", "errno = 104"}, "Cancelled by the receiver."},
                    {{"connection refused", "errno = 111"}, "Could not connect. Make sure Lumaro is open."},
                    {{"timed out", "timeout"}, "Connection timed out. Check WiFi."},
                    {{"network unreachable", "errno = 101"}, "Network unreachable."},
                    {{"broken pipe", "errno = 32"}, "Transfer was interrupted."}},
                   "Transfer failed. Please try again.");
}

QString etaText(int seconds) {
    const int s = qMax(0, seconds);
    // 60 stays "60s" and 61 becomes "1m 1s"; a negative time shows as "0s".
    return s <= 60 ? QStringLiteral("%1s").arg(s) : minutesAndSeconds(s);
}

QString durationText(int seconds) {
    const int s = qMax(0, seconds);
    // Differs from etaText() only at exactly 60, which gives "1m 0s" here.
    return s < 60 ? QStringLiteral("%1s").arg(s) : minutesAndSeconds(s);
}

QString secondsLeftText(int seconds) {
    return etaText(seconds) + QStringLiteral(" left");
}

} // namespace local_send_rules

QString LocalSendRules::speedText(double megabytesPerSecond) {
    return transfer_texts::speedText(megabytesPerSecond);
}

QString LocalSendRules::sizeText(qint64 bytes) {
    return transfer_texts::sizeText(bytes);
}

QString LocalSendRules::percentText(double progress) {
    return transfer_texts::percentText(progress);
}

QString LocalSendRules::initials(const QString& name) {
    return DeviceNameUtils::initials(name);
}

QColor LocalSendRules::deviceColor(int colorIndex) {
    // fromRgba() keeps the alpha byte, which QColor's constructor from a QRgb ignores.
    return QColor::fromRgba(DeviceNameUtils::colorFromIndex(colorIndex));
}

QString LocalSendRules::platformLine(const QString& platform, const QString& address) {
    // Only the first letter changes: "windows" becomes "Windows". An empty platform stays empty.
    const QString shown = platform.isEmpty() ? platform : platform.left(1).toUpper() + platform.mid(1);
    return shown + QStringLiteral(" · ") + address;
}

FileVisual LocalSendRules::fileVisual(const QString& fileName) {
    // The label, not the name, selects both icon and colour, so the two always belong to the same
    // type.
    const QString label = file_kinds::typeLabel(fileName);
    // The screens of this stack paint the fixed dark palette, whose accent is the default one.
    return {file_kinds::typeIcon(label),
            QColor::fromRgba(file_kinds::typeAccentColor(label, true, 0xFF4A6FFF))};
}

} // namespace lumaro
