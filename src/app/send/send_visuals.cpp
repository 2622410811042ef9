/*
 * Decides the texts, icons and button states for choosing and sending files or text, as functions
 * of their arguments alone. Nothing is remembered between calls; the only shared data are constant
 * lookup tables. Size texts all come from sizeText(), with wrappers that differ in how they show
 * an empty size, and both file icon lookups rest on extensionOf(). Names ending in Key are string
 * ids for the caller to look up, while the other texts are ready to show.
 */
#include "send/send_visuals.h"

#include "identity/device_name_utils.h"
#include "protocol/local_device.h"
#include "send/win_selected_item.h"

#include <cmath>
#include <QFileInfo>
#include <QUrl>

namespace lumaro {

namespace {
constexpr double kKiB = 1024.0, kMiB = 1048576.0, kGiB = 1073741824.0;
}

// Units step by 1024 and are chosen on the raw byte count: 1536 gives "1.5 KB", 1610612736 gives
// "1.50 GB". GB gets two decimals, since one step there is large.
QString SendVisuals::sizeText(qint64 bytes) {
    if (bytes < 1024) return QString::number(bytes) + QStringLiteral(" B");
    if (bytes < 1048576) return QString::number(bytes / kKiB, 'f', 1) + QStringLiteral(" KB");
    if (bytes >= 1073741824) return QString::number(bytes / kGiB, 'f', 2) + QStringLiteral(" GB");
    return QString::number(bytes / kMiB, 'f', 1) + QStringLiteral(" MB");
}

QString SendVisuals::rowSizeText(qint64 bytes) {
    // Zero and negative sizes read as unknown here, whereas summarySizeText() shows them as "0 B".
    return bytes < 1 ? QStringLiteral("—") : sizeText(bytes);
}

QString SendVisuals::summarySizeText(qint64 bytes) {
    return bytes < 1 ? QStringLiteral("0 B") : sizeText(bytes);
}

QString SendVisuals::durationText(double seconds) {
    // A negative duration is shown as "0.0s".
    if (seconds < 1) return QString::number(qMax(0.0, seconds), 'f', 1) + QStringLiteral("s");
    // Cut off, not rounded: 59.9 gives "59s" and 192.7 gives "3m 12s".
    const qint64 whole = static_cast<qint64>(seconds);
    if (whole < 60) return QString::number(whole) + QStringLiteral("s");
    return QStringLiteral("%1m %2s").arg(whole / 60).arg(whole % 60);
}

QString SendVisuals::timeLeftText(qint64 totalBytes, qint64 bytesSent, double speedMBps) {
    // Returns an empty text, not a dash, when there is no speed or nothing left. This also keeps
    // the division below from dividing by zero.
    if (speedMBps <= 0 || bytesSent >= totalBytes) return {};
    // Rounded to the nearest second, so under half a second reads "~0s left". 100 MiB at 1.5 MB/s
    // is 66.7 s, rounded to 67, and the padded seconds give "~1m 07s left".
    const qint64 secs = std::llround((totalBytes - bytesSent) / (speedMBps * kMiB));
    if (secs < 60) return QStringLiteral("~%1s left").arg(secs);
    return QStringLiteral("~%1m %2s left").arg(secs / 60).arg(secs % 60, 2, 10, QLatin1Char('0'));
}

QString SendVisuals::speedText(double speedMBps) {
    return QString::number(speedMBps, 'f', 1) + QStringLiteral(" MB/s");
}

int SendVisuals::percent(double progress) {
    // Expects 0..1 and does not clamp: 0.426 gives 43, 1.2 gives 120.
    return static_cast<int>(std::lround(progress * 100));
}

SendButtonLook SendVisuals::sendButtonLook(int requestPhase, int uploadPhase, bool hasPeer,
                                           const QString& peerName, bool selectionEmpty, int deviceCount) {
    SendButtonLook look;
    // Work in progress overrides peer and selection. If both phases are active, the upload decides
    // the label.
    if (requestPhase == Requesting || uploadPhase == Uploading) {
        look.labelKey = uploadPhase == Uploading ? QStringLiteral("sendingFileEllipsis")
                                                 : QStringLiteral("waitingForResponse");
        look.busy = true;
        look.style = SendButtonLook::Busy;
        return look;
    }
    // The only branch that makes the button tappable: both a peer and a selection are needed. A
    // peer without a selection falls through to the grey look below.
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
    // an empty selection the other hint is used, however many devices are listed.
    look.hintKey = !selectionEmpty && deviceCount > 0 ? QStringLiteral("tapDeviceToSelect")
                                                      : QStringLiteral("deviceDiscoveryNext");
    return look;
}

QString SendVisuals::extensionOf(const QString& name) {
    // Only the part after the last dot counts: "archive.tar.gz" gives "gz". No dot, or a dot at
    // the very end, gives an empty text, which matches no table row.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

QString SendVisuals::fileRowIcon(const QString& name) {
    // Built once, on first use. Entries must be lower case, because extensionOf() lowers the
    // name's extension before the lookup.
    static const QList<std::pair<QStringList, QString>> table = {
        {{"pdf"}, "picture_as_pdf"},
        {{"jpg", "jpeg", "png", "gif", "webp", "heic", "bmp"}, "image"},
        {{"mp4", "mov", "avi", "mkv", "webm"}, "movie"},
        {{"mp3", "wav", "aac", "flac", "m4a"}, "music_note"},
        {{"zip", "rar", "7z", "tar", "gz"}, "folder_zip"},
        {{"js", "ts", "py", "java", "kt", "html"}, "code"},
        {{"txt", "md", "csv"}, "article"},
        {{"doc", "docx"}, "description"},
        {{"xls", "xlsx"}, "table_chart"},
        {{"ppt", "pptx"}, "slideshow"},
    };
    const QString ext = extensionOf(name);
    for (const auto& [exts, icon] : table)
        if (exts.contains(ext)) return icon;
    return QStringLiteral("insert_drive_file");
}

// Kept apart from fileRowIcon(), and the two differ: "bmp" and "docx" get the generic icon here,
// "json" and "xml" get it there, and music uses another icon name. A new type has to be added to
// each table that should know it.
FileVisual SendVisuals::sentFileVisual(const QString& name) {
    static const QList<std::pair<QStringList, FileVisual>> table = {
        {{"jpg", "jpeg", "png", "gif", "webp", "heic"}, {"image", QColor(0xFF3B82F6)}},
        {{"mp4", "mov", "mkv", "avi", "webm"}, {"movie", QColor(0xFFEF4444)}},
        {{"mp3", "wav", "aac", "flac", "m4a"}, {"audiotrack", QColor(0xFF8B5CF6)}},
        {{"pdf"}, {"picture_as_pdf", QColor(0xFFF59E0B)}},
        {{"zip", "rar", "7z", "tar", "gz"}, {"folder_zip", QColor(0xFF6B7280)}},
        {{"txt", "md", "csv", "json", "xml"}, {"article", QColor(0xFF4A6FFF)}},
    };
    const QString ext = extensionOf(name);
    for (const auto& [exts, visual] : table)
        if (exts.contains(ext)) return visual;
    return {QStringLiteral("insert_drive_file"), QColor(0xFF10B981)};
}

QString SendVisuals::textPreview(const QString& text) {
    // Cutting to 117 leaves room for the three dots, so the body is at most 120 long and 122 with
    // the quotes. A text of exactly 120 stays whole.
    const QString body = text.size() > 120 ? text.left(117) + QStringLiteral("...") : text;
    return QLatin1Char('"') + body + QLatin1Char('"');
}

QString SendVisuals::initials(const QString& name) {
    return DeviceNameUtils::initials(name);
}

// Case is ignored, and an empty or unlisted platform gives "Unknown". platformIcon() tests the
// same five names, so a new platform belongs in both.
QString SendVisuals::platformLabel(const QString& platform) {
    const QString p = platform.toLower();
    if (p == QLatin1String("android")) return QStringLiteral("Android");
    if (p == QLatin1String("ios")) return QStringLiteral("iOS");
    if (p == QLatin1String("windows")) return QStringLiteral("Windows");
    if (p == QLatin1String("macos")) return QStringLiteral("macOS");
    if (p == QLatin1String("linux")) return QStringLiteral("Linux");
    return QStringLiteral("Unknown");
}

QString SendVisuals::platformIcon(const QString& platform) {
    const QString p = platform.toLower();
    if (p == QLatin1String("android")) return QStringLiteral("phone_android");
    if (p == QLatin1String("ios")) return QStringLiteral("phone_iphone");
    if (p == QLatin1String("windows")) return QStringLiteral("desktop_windows");
    if (p == QLatin1String("macos")) return QStringLiteral("laptop_mac");
    if (p == QLatin1String("linux")) return QStringLiteral("computer");
    return QStringLiteral("devices");
}

bool SendVisuals::isChosen(const QString& name, const QString& address, const QVariant& chosen) {
    // An empty QVariant, meaning no device is chosen, ends here.
    if (!chosen.canConvert<LocalDevice>()) return false;
    const LocalDevice d = chosen.value<LocalDevice>();
    // Name and address must both match, since two devices can share a name. A chosen device
    // without a name matches nothing, so a blank device never marks a row as chosen.
    return !d.name.isEmpty() && d.name == name && d.address == address;
}

QString SendVisuals::devicesNearbyKey(int count) {
    // Zero takes the plural form.
    return count == 1 ? QStringLiteral("deviceNearby") : QStringLiteral("devicesNearby");
}

QVariantMap SendVisuals::requestSummary(const QVariant& selection) {
    QVariantMap out;
    // A QVariant of another type yields a default-constructed item here, not an error.
    const WinSelectedItem item = selection.value<WinSelectedItem>();
    if (item.type == WinSelectedItem::Type::text) {
        // A missing text counts as 0. A character outside the Basic Multilingual Plane, as many
        // emoji are, counts as two.
        const qsizetype chars = item.text.value_or(QString()).size(); // UTF-16 code units
        out[QStringLiteral("kind")] = QStringLiteral("text");
        out[QStringLiteral("titleKey")] = QStringLiteral("textMessage");
        out[QStringLiteral("detail")] = QString::number(chars) + (chars == 1 ? QStringLiteral(" character")
                                                                             : QStringLiteral(" characters"));
        return out;
    }
    const QList<WinPickedFile> files = item.files.value_or(QList<WinPickedFile>());
    out[QStringLiteral("kind")] = QStringLiteral("files");
    qint64 total = 0;
    for (const auto& f : files)
        total += f.size;
    if (files.isEmpty()) {
        out[QStringLiteral("titleKey")] = QStringLiteral("noFiles");
        out[QStringLiteral("detail")] = QString();
    } else if (files.size() == 1) {
        // A file name goes under "title" as it is, while the other cases set "titleKey", so the
        // reader must handle both.
        out[QStringLiteral("title")] = files.first().name;
        out[QStringLiteral("detail")] = sizeText(total);
    } else {
        out[QStringLiteral("titleKey")] = QStringLiteral("nFiles");
        // Three files of 524288 bytes each give the argument "3" and the detail "1.5 MB".
        out[QStringLiteral("titleArg")] = QString::number(files.size());
        out[QStringLiteral("detail")] = sizeText(total);
    }
    return out;
}

QVariantMap SendVisuals::classifyDrop(const QList<QUrl>& urls) {
    QStringList files, folders;
    for (const QUrl& url : urls) {
        // Web links dropped along with local entries are skipped, so they do not count as files
        // and cannot push out the folders.
        if (!url.isLocalFile()) continue;
        // The disk is asked what each path is. A path that no longer exists is neither directory
        // nor file and lands in no list.
        const QFileInfo info(url.toLocalFile());
        if (info.isDir())
            folders << info.absoluteFilePath();
        else if (info.isFile())
            files << info.absoluteFilePath();
    }
    // One kind at a time, as with the cards: files win over folders in a mixed drop.
    QVariantMap out;
    // Both keys are present even when their lists are empty. One file and two folders give one
    // file and no folders; two folders alone give both folders.
    out[QStringLiteral("files")] = files;
    out[QStringLiteral("folders")] = files.isEmpty() ? folders : QStringList();
    return out;
}

} // namespace lumaro
