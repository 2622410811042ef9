/*
 * Turns plain state of the sending and receiving screens, such as phases, counts, names and
 * dropped URLs, into what a view draws: catalogue keys, fixed texts, icon names and colours. The
 * methods keep no state between calls, so they can be called in any order, and a view must call
 * again when an input changes. Results that carry both kinds of text keep them apart: a key with
 * its argument goes to the catalogue, while a file name is passed on literally. Bad or empty input
 * ends in a fallback value, not an error.
 */
#include "app/send/transfer_visuals.h"

#include "app/items/transfer_items.h"
#include "app/shell/receive_availability.h"
#include "core/identity/device_name_utils.h"
#include "core/protocol/local_device.h"
#include "core/send/win_request_notifier.h"
#include "core/send/win_selected_item.h"
#include "core/transfer/win_receive_notifier.h"
#include "core/transfer/win_upload_notifier.h"
#include "core/util/file_kinds.h"
#include "core/util/transfer_texts.h"

#include <cmath>
#include <QFileInfo>
#include <QHash>
#include <QUrl>

namespace lumaro {

QString TransferVisuals::rowSizeText(qint64 bytes) {
    return bytes < 1 ? QStringLiteral("—") : transfer_texts::sizeText(bytes);
}

// The cases are tested in order of priority: work in progress, then ready to send, then whatever
// is still lacking. The phases come in as ints and must be values of RequestPhase and UploadPhase.
// The two early returns leave hintKey empty, so only a button that can't send yet has a line under
// it.
SendButtonLook TransferVisuals::sendButtonLook(int requestPhase, int uploadPhase, bool hasPeer,
                                               const QString& peerName, bool selectionEmpty,
                                               int deviceCount) {
    SendButtonLook look;
    if (requestPhase == Requesting || uploadPhase == Uploading) {
        // Uploading wins if both phases are active at once, so the label moves on to sending even
        // while the request phase still reads Requesting.
        look.labelKey = uploadPhase == Uploading ? QStringLiteral("sendingFileEllipsis")
                                                 : QStringLiteral("waitingForResponse");
        look.busy = true;
        look.style = SendButtonLook::Busy;
        return look;
    }
    if (hasPeer && !selectionEmpty) {
        look.labelKey = QStringLiteral("sendToDevice");
        look.labelArg = peerName;
        look.tappable = true;
        look.style = SendButtonLook::Ready;
        return look;
    }
    if (!selectionEmpty) {
        look.labelKey = QStringLiteral("selectNearbyDevice");
        look.style = SendButtonLook::Dimmed;
    } else {
        look.labelKey = QStringLiteral("chooseFilesOrText");
        look.style = SendButtonLook::Grey;
    }
    // Tapping a device is suggested only when there is something to send and a device to tap. With
    // an empty selection and three devices, or a selection and none, the hint is
    // deviceDiscoveryNext.
    look.hintKey = !selectionEmpty && deviceCount > 0 ? QStringLiteral("tapDeviceToSelect")
                                                      : QStringLiteral("deviceDiscoveryNext");
    return look;
}

QColor TransferVisuals::progressColor(double progress) {
    return ProgressRingItem::blend(QColor(0xFF4A6FFF), QColor(0xFF10B981), progress);
}

QString TransferVisuals::extensionOf(const QString& name) {
    return file_kinds::extensionOf(name);
}

QString TransferVisuals::fileRowIcon(const QString& name) {
    return file_kinds::selectionRowIcon(name);
}

FileVisual TransferVisuals::sentFileVisual(const QString& name) {
    const file_kinds::Kind kind = file_kinds::kindOfFileName(name);
    // fromRgba keeps the alpha held in the packed colour; the QColor constructor taking a QRgb
    // would ignore it and give an opaque colour.
    return {file_kinds::kindIcon(kind), QColor::fromRgba(file_kinds::kindColor(kind))};
}

FileVisual TransferVisuals::receivedEntryVisual(const QString& mimeType) {
    const file_kinds::Kind kind = file_kinds::kindOfMimeType(mimeType);
    return {file_kinds::kindIcon(kind), QColor::fromRgba(file_kinds::kindColor(kind))};
}

QColor TransferVisuals::deviceColor(int index) {
    return QColor::fromRgba(DeviceNameUtils::colorFromIndex(index));
}

// fileIndex counts from zero, so index 2 of 7 files gives "3 / 7". With a total of one or less the
// index is ignored, which also covers the time before a total is known.
QString TransferVisuals::filesFigure(int fileIndex, int totalFiles) {
    if (totalFiles > 1) return QStringLiteral("%1 / %2").arg(fileIndex + 1).arg(totalFiles);
    return QStringLiteral("1 / 1");
}

// The dots run the same wave a third of a cycle apart. fmod wraps the shifted value into one cycle
// for t from 0 up, and the sine then rises and falls once, keeping the opacity between 0.3 and
// 1.0. At t = 0, dot 0 has 0.3 and dot 1 about 0.91; dot 0 peaks at t = 0.5. The divisor must stay
// 3.0, as integer division would put all three dots in step.
double TransferVisuals::pulseDotOpacity(double t, int i) {
    return 0.3 + 0.7 * std::fabs(std::sin(M_PI * std::fmod(t + i / 3.0, 1.0)));
}

QString TransferVisuals::textPreview(const QString& text) {
    // A text of 120 is kept whole, while one of 121 becomes 117 plus three dots, 120 again. The
    // quotes come on top, so the result can reach 122. Sizes are in UTF-16 units.
    const QString body = text.size() > 120 ? text.left(117) + QStringLiteral("...") : text;
    return QLatin1Char('"') + body + QLatin1Char('"');
}

QString TransferVisuals::initials(const QString& name) {
    return DeviceNameUtils::initials(name);
}

// Matching ignores case. The "manual" value that platformIcon() knows has no label of its own here
// and gives "Unknown".
QString TransferVisuals::platformLabel(const QString& platform) {
    const QString p = platform.toLower();
    if (p == QLatin1String("android")) return QStringLiteral("Android");
    if (p == QLatin1String("ios")) return QStringLiteral("iOS");
    if (p == QLatin1String("windows")) return QStringLiteral("Windows");
    if (p == QLatin1String("macos")) return QStringLiteral("macOS");
    if (p == QLatin1String("linux")) return QStringLiteral("Linux");
    return QStringLiteral("Unknown");
}

QString TransferVisuals::fingerprintBlock(const QString& fingerprint, int bytesPerLine) {
    const QStringList bytes = fingerprint.split(QLatin1Char(':'));
    // A width below one has to be turned away here, because the loop below steps by it and a step
    // of zero would never end.
    if (bytesPerLine < 1 || bytes.size() < 2) return fingerprint;
    const auto hex = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
    };
    // A single malformed group returns the whole text untouched, so a fingerprint is never shown
    // half regrouped.
    for (const QString& b : bytes) {
        if (b.size() != 2 || !hex(b[0]) || !hex(b[1])) return fingerprint;
    }
    QStringList lines;
    // mid() stops at the end of the list, so the last line may be shorter: 20 bytes at 8 per line
    // give lines of 8, 8 and 4.
    for (qsizetype i = 0; i < bytes.size(); i += bytesPerLine)
        lines << bytes.mid(i, bytesPerLine).join(QLatin1Char(':'));
    return lines.join(QLatin1Char('\n'));
}

QString TransferVisuals::receiveOffNotice(const QString& systemError, int port) {
    return ReceiveAvailability::noticeFor(systemError, port);
}

QString TransferVisuals::platformIcon(const QString& platform) {
    const QString p = platform.toLower();
    if (p == QLatin1String("android")) return QStringLiteral("phone_android");
    if (p == QLatin1String("ios")) return QStringLiteral("phone_iphone");
    if (p == QLatin1String("windows")) return QStringLiteral("desktop_windows");
    if (p == QLatin1String("macos")) return QStringLiteral("laptop_mac");
    if (p == QLatin1String("linux")) return QStringLiteral("computer");
    if (p == QLatin1String("manual")) return QStringLiteral("link"); // added by address
    return QStringLiteral("devices");
}

bool TransferVisuals::isChosen(const QString& name, const QString& address, const QVariant& chosen) {
    // With no device chosen the variant is empty and can't convert, so no card is marked.
    if (!chosen.canConvert<LocalDevice>()) return false;
    const LocalDevice d = chosen.value<LocalDevice>();
    // The name must not be empty, otherwise a blank chosen device would match a card whose name
    // and address are blank too.
    return !d.name.isEmpty() && d.name == name && d.address == address;
}

QString TransferVisuals::devicesNearbyKey(int count) {
    return count == 1 ? QStringLiteral("deviceNearby") : QStringLiteral("devicesNearby");
}

QVariantMap TransferVisuals::requestSummary(const QVariant& selection) {
    // Titles as catalogue keys so the view re-translates them; the detail is fixed English.
    QVariantMap out;
    // A variant that holds no WinSelectedItem gives a default-constructed one here, so the method
    // still returns a summary.
    const WinSelectedItem item = selection.value<WinSelectedItem>();
    const bool isText = item.type == WinSelectedItem::Type::text;
    out[QStringLiteral("kind")] = isText ? QStringLiteral("text") : QStringLiteral("files");
    out[QStringLiteral("detail")] = WinRequestNotifier::selectionDetail(item);
    // One file is shown by its own name under "title", which needs no translation; the other cases
    // set "titleKey". A view has to look for both, as only one of them is present.
    if (isText)
        out[QStringLiteral("titleKey")] = QStringLiteral("textMessage");
    else if (item.fileCount() == 0)
        out[QStringLiteral("titleKey")] = QStringLiteral("noFiles");
    else if (item.fileCount() == 1)
        out[QStringLiteral("title")] = item.files->first().name;
    else {
        out[QStringLiteral("titleKey")] = QStringLiteral("nFiles");
        out[QStringLiteral("titleArg")] = QString::number(item.fileCount());
    }
    return out;
}

QVariantMap TransferVisuals::offerSummary(const QVariantList& files) {
    QVariantMap out;
    const qsizetype n = files.size();
    // Only a lone entry of exactly this type counts as a text message; a text entry among several
    // is counted as one of the files.
    const bool isText =
        n == 1 && files.first().toMap().value(QStringLiteral("type")) == QLatin1String("text/plain");
    out[QStringLiteral("isText")] = isText;
    // The header depends on the count alone, so a text message and an empty offer also get the
    // single-file header. What sets them apart is the title and icon chosen below.
    if (n >= 2) {
        out[QStringLiteral("headerKey")] = QStringLiteral("wantsToSendNFiles");
        out[QStringLiteral("headerArg")] = QString::number(n);
    } else {
        out[QStringLiteral("headerKey")] = QStringLiteral("wantsToSendAFile");
    }
    if (isText) {
        out[QStringLiteral("titleKey")] = QStringLiteral("textMessage");
        out[QStringLiteral("icon")] = QStringLiteral("text_fields");
    } else if (n > 1) {
        out[QStringLiteral("titleKey")] = QStringLiteral("nFiles");
        out[QStringLiteral("titleArg")] = QString::number(n);
        out[QStringLiteral("icon")] = QStringLiteral("file_copy");
    } else {
        if (n == 1)
            out[QStringLiteral("title")] = files.first().toMap().value(QStringLiteral("name")).toString();
        else
            out[QStringLiteral("titleKey")] = QStringLiteral("noFiles");
        out[QStringLiteral("icon")] = QStringLiteral("insert_drive_file");
    }
    return out;
}

QVariantMap TransferVisuals::classifyDrop(const QList<QUrl>& urls) {
    QStringList files, folders;
    for (const QUrl& url : urls) {
        // Links dragged from a browser have no local path and are left out. Paths that no longer
        // exist are dropped further down, being neither directory nor file.
        if (!url.isLocalFile()) continue;
        const QFileInfo info(url.toLocalFile());
        if (info.isDir())
            folders << info.absoluteFilePath();
        else if (info.isFile())
            files << info.absoluteFilePath();
    }
    // One kind at a time, as with the cards: files win over folders in a mixed drop.
    QVariantMap out;
    out[QStringLiteral("files")] = files;
    // Both keys are set whatever was dropped. Two files and a folder give two files and an empty
    // folder list; a folder alone comes through under "folders".
    out[QStringLiteral("folders")] = files.isEmpty() ? folders : QStringList();
    return out;
}

} // namespace lumaro
