/*
 * Maps a file name's extension to a MIME type through a fixed table, with a generic binary type as
 * the answer for whatever the table lacks.
 */
#include "core/protocol/mime_types.h"

#include <QHash>

namespace lumaro {

// The table is built once, on the first call, and its keys are lower case because the extension is
// lowered before the lookup: "photo.JPG" gives "jpg" and so "image/jpeg".
QString mimeTypeForFileName(const QString& fileName, MimeFlavour flavour) {
    static const QHash<QString, QString> table = {
        {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},
        {"png", "image/png"},
        {"gif", "image/gif"},
        {"webp", "image/webp"},
        {"bmp", "image/bmp"},
        {"mp4", "video/mp4"},
        {"mov", "video/quicktime"},
        {"avi", "video/x-msvideo"},
        {"mkv", "video/x-matroska"},
        {"mp3", "audio/mpeg"},
        {"wav", "audio/wav"},
        {"flac", "audio/flac"},
        {"aac", "audio/aac"},
        {"pdf", "application/pdf"},
        {"doc", "application/msword"},
        {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {"xls", "application/vnd.ms-excel"},
        {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {"ppt", "application/vnd.ms-powerpoint"},
        {"txt", "text/plain"},
        {"zip", "application/zip"},
    };
    const QString fallback = QStringLiteral("application/octet-stream");
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0) return fallback;
    // Only the part after the last dot counts: "a.tar.gz" looks up "gz", and "notes." looks up an
    // empty text; neither is in the table, so both give the fallback.
    const QString ext = fileName.mid(dot + 1).toLower();
    if (flavour == MimeFlavour::Mobile && ext == u"ogg") return QStringLiteral("audio/ogg");
    return table.value(ext, fallback);
}

} // namespace lumaro
