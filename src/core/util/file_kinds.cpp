/*
 * Sorts files by comparing a normalised extension, MIME type or label with fixed lists, and turns
 * the match into names, icons and colours. Kinds, groups, selection rows and type labels are
 * separate schemes with their own lists, so an extension added to one does not reach the others.
 * The functions hold no state, and input that matches no list gets a default answer instead of an
 * error.
 */
#include "core/util/file_kinds.h"

#include <initializer_list>
#include <QStringList>

namespace lumaro::file_kinds {

namespace {

// Compares exactly, including case, so callers normalise first: lower-case lists go with
// extensionOf(), upper-case ones with typeLabel().
bool in(const QString& value, std::initializer_list<const char*> list) {
    for (const char* e : list)
        if (value == QLatin1String(e)) return true;
    return false;
}

} // namespace

QString extensionOf(const QString& name) {
    // "a.tar.GZ" gives "gz", ".profile" gives "profile" and "name." gives "". Only the last dot
    // counts, which is why the lists hold "gz" and not "tar.gz".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

Kind kindOfMimeType(const QString& mimeType) {
    // These are substring tests, so one word covers a family: "application/gzip" contains "zip"
    // and is an archive. When several words occur, the earlier test wins.
    const QString t = mimeType.toLower();
    if (t.contains(QLatin1String("image"))) return Kind::image;
    if (t.contains(QLatin1String("video"))) return Kind::video;
    if (t.contains(QLatin1String("audio"))) return Kind::audio;
    if (t.contains(QLatin1String("pdf"))) return Kind::pdf;
    if (t.contains(QLatin1String("zip")) || t.contains(QLatin1String("rar"))) return Kind::archive;
    if (t.contains(QLatin1String("text"))) return Kind::text;
    return Kind::other;
}

Kind kindOfFileName(const QString& name) {
    const QString ext = extensionOf(name);
    // "photo.JPG" arrives here as "jpg" and is an image. The result can differ from that of the
    // MIME type: "data.json" is text by name, while "application/json" is other.
    if (in(ext, {"jpg", "jpeg", "png", "gif", "webp", "heic"})) return Kind::image;
    if (in(ext, {"mp4", "mov", "mkv", "avi", "webm"})) return Kind::video;
    if (in(ext, {"mp3", "wav", "aac", "flac", "m4a"})) return Kind::audio;
    if (ext == QLatin1String("pdf")) return Kind::pdf;
    if (in(ext, {"zip", "rar", "7z", "tar", "gz"})) return Kind::archive;
    if (in(ext, {"txt", "md", "csv", "json", "xml"})) return Kind::text;
    return Kind::other;
}

QString kindName(Kind kind) {
    // There is no default label, so compilers that check enum switches can report a Kind added
    // without a case.
    switch (kind) {
    case Kind::image:
        return QStringLiteral("image");
    case Kind::video:
        return QStringLiteral("video");
    case Kind::audio:
        return QStringLiteral("audio");
    case Kind::pdf:
        return QStringLiteral("pdf");
    case Kind::archive:
        return QStringLiteral("archive");
    case Kind::text:
        return QStringLiteral("text");
    // Leaves the switch to share the final return with any value outside the enum.
    case Kind::other:
        break;
    }
    return QStringLiteral("file");
}

QString kindIcon(Kind kind) {
    switch (kind) {
    case Kind::image:
        return QStringLiteral("image");
    case Kind::video:
        return QStringLiteral("movie");
    case Kind::audio:
        return QStringLiteral("audiotrack");
    case Kind::pdf:
        return QStringLiteral("picture_as_pdf");
    case Kind::archive:
        return QStringLiteral("folder_zip");
    case Kind::text:
        return QStringLiteral("article");
    case Kind::other:
        break;
    }
    return QStringLiteral("insert_drive_file");
}

// The leading FF of each value is the alpha byte, fully opaque.
quint32 kindColor(Kind kind) {
    switch (kind) {
    case Kind::image:
        return 0xFF3B82F6;
    case Kind::video:
        return 0xFFEF4444;
    case Kind::audio:
        return 0xFF8B5CF6;
    case Kind::pdf:
        return 0xFFF59E0B;
    case Kind::archive:
        return 0xFF6B7280;
    case Kind::text:
        return 0xFF4A6FFF;
    case Kind::other:
        break;
    }
    return 0xFF10B981;
}

// Works from the extension alone, not through Kind, so the icons can differ: audio is "music_note"
// here and "audiotrack" in kindIcon(). "json" and "xml" are in no list here and get the generic
// file icon.
QString selectionRowIcon(const QString& name) {
    const QString ext = extensionOf(name);
    if (ext == QLatin1String("pdf")) return QStringLiteral("picture_as_pdf");
    if (in(ext, {"jpg", "jpeg", "png", "gif", "webp", "heic", "bmp"})) return QStringLiteral("image");
    if (in(ext, {"mp4", "mov", "avi", "mkv", "webm"})) return QStringLiteral("movie");
    if (in(ext, {"mp3", "wav", "aac", "flac", "m4a"})) return QStringLiteral("music_note");
    if (in(ext, {"zip", "rar", "7z", "tar", "gz"})) return QStringLiteral("folder_zip");
    if (in(ext, {"js", "ts", "py", "java", "kt", "html"})) return QStringLiteral("code");
    if (in(ext, {"txt", "md", "csv"})) return QStringLiteral("article");
    if (in(ext, {"doc", "docx"})) return QStringLiteral("description");
    if (in(ext, {"xls", "xlsx"})) return QStringLiteral("table_chart");
    if (in(ext, {"ppt", "pptx"})) return QStringLiteral("slideshow");
    return QStringLiteral("insert_drive_file");
}

// PDF falls under documents here instead of having a class of its own. The lists also differ from
// those of kindOfFileName(): "a.svg" is in images here but other there, and "a.md" is other here
// but text there.
Group groupOfFileName(const QString& name) {
    const QString ext = extensionOf(name);
    if (in(ext, {"jpg", "jpeg", "png", "gif", "webp", "heic", "bmp", "svg"})) return Group::images;
    if (in(ext, {"mp4", "mov", "avi", "mkv", "webm", "flv", "m4v"})) return Group::videos;
    if (in(ext, {"mp3", "wav", "aac", "flac", "m4a", "ogg", "opus"})) return Group::audio;
    if (in(ext, {"pdf", "doc", "docx", "xls", "xlsx", "ppt", "pptx", "txt", "csv"})) return Group::documents;
    if (in(ext, {"zip", "rar", "7z", "tar", "gz"})) return Group::archives;
    return Group::other;
}

// These texts also form the catalogue keys in groupKey(), so changing one changes the key that is
// looked up.
QString groupName(Group group) {
    switch (group) {
    case Group::images:
        return QStringLiteral("Images");
    case Group::videos:
        return QStringLiteral("Videos");
    case Group::audio:
        return QStringLiteral("Audio");
    case Group::documents:
        return QStringLiteral("Documents");
    case Group::archives:
        return QStringLiteral("Archives");
    case Group::other:
        break;
    }
    return QStringLiteral("Other");
}

quint32 groupColor(Group group) {
    switch (group) {
    case Group::images:
        return 0xFFFAB4FF;
    case Group::videos:
        return 0xFF83AEFF;
    case Group::audio:
        return 0xFFFF716C;
    case Group::documents:
        return 0xFF53FBAB;
    case Group::archives:
        return 0xFFF59E0B;
    case Group::other:
        break;
    }
    return 0xFFA6AABF;
}

QString groupIcon(Group group) {
    switch (group) {
    case Group::images:
        return QStringLiteral("image");
    case Group::videos:
        return QStringLiteral("movie");
    case Group::audio:
        return QStringLiteral("audiotrack");
    case Group::documents:
        return QStringLiteral("description");
    case Group::archives:
        return QStringLiteral("folder_zip");
    case Group::other:
        break;
    }
    return QStringLiteral("insert_drive_file");
}

QString groupKey(Group group) {
    // Group::images gives "group" + "Images", that is "groupImages".
    return QStringLiteral("group") + groupName(group);
}

QString typeLabel(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return {};
    QString piece = t;
    // The dot is tested before the slash, so a path such as "docs/a.png" gives "PNG". A MIME type
    // with a dot is cut there as well: "application/vnd.ms-excel" gives "MS-EXCEL". Text with
    // neither is used whole.
    if (t.contains(QLatin1Char('.')))
        piece = t.section(QLatin1Char('.'), -1);
    else if (t.contains(QLatin1Char('/')))
        piece = t.section(QLatin1Char('/'), -1);
    // The second trim removes spaces next to the separator: "image/ png" gives "PNG".
    return piece.trimmed().toUpper();
}

// A file name, a MIME type and a bare extension meet at the same label: "a.png", "image/png" and
// "png" all get the image icon.
QString typeIcon(const QString& text) {
    const QString l = typeLabel(text);
    if (l == QLatin1String("PDF")) return QStringLiteral("picture_as_pdf");
    if (in(l, {"MP4", "MOV", "AVI", "MKV", "WEBM"})) return QStringLiteral("videocam");
    if (in(l, {"PNG", "JPG", "JPEG", "GIF", "WEBP", "HEIC"})) return QStringLiteral("image");
    if (in(l, {"MP3", "WAV", "AAC", "FLAC", "OGG"})) return QStringLiteral("audiotrack");
    if (in(l, {"ZIP", "RAR", "7Z", "TAR", "GZ"})) return QStringLiteral("folder_zip");
    return QStringLiteral("insert_drive_file");
}

// The theme matters in two cases only: videos return the accent passed in, and labels in no list,
// archives among them, get a grey chosen by darkTheme.
quint32 typeAccentColor(const QString& text, bool darkTheme, quint32 accent) {
    const QString l = typeLabel(text);
    if (l == QLatin1String("PDF")) return 0xFF10B981;
    if (in(l, {"MP4", "MOV", "AVI", "MKV", "WEBM"})) return accent;
    if (in(l, {"PNG", "JPG", "JPEG", "GIF", "WEBP", "HEIC"})) return 0xFF8B5CF6;
    if (in(l, {"MP3", "WAV", "AAC", "FLAC", "OGG"})) return 0xFFF59E0B;
    return darkTheme ? 0xFFA6AABF : 0xFF475569;
}

// The lists are wider than those of typeIcon(): "M4A" has the audio gradient here but the generic
// icon there. Keep both in view when adding a label.
Gradient typeGradient(const QString& text) {
    const QString l = typeLabel(text);
    if (l == QLatin1String("PDF")) return {0xFF22C55E, 0xFF16A34A};
    if (in(l, {"MP4", "MOV", "AVI", "MKV", "WEBM", "M4V", "3GP", "WMV", "FLV"}))
        return {0xFF3B82F6, 0xFF1D4ED8};
    if (in(l, {"PNG", "JPG", "JPEG", "GIF", "WEBP", "HEIC", "HEIF", "BMP", "TIFF"}))
        return {0xFFA855F7, 0xFF7C3AED};
    if (in(l, {"MP3", "WAV", "AAC", "FLAC", "OGG", "M4A"})) return {0xFFF59E0B, 0xFFD97706};
    if (in(l, {"ZIP", "RAR", "7Z", "TAR", "GZ"})) return {0xFFEF4444, 0xFFDC2626};
    if (in(l, {"DOC", "DOCX"})) return {0xFF2563EB, 0xFF1E40AF};
    if (in(l, {"XLS", "XLSX"})) return {0xFF16A34A, 0xFF15803D};
    if (in(l, {"PPT", "PPTX"})) return {0xFFEA580C, 0xFFC2410C};
    if (in(l, {"TXT", "CSV", "HTML"})) return {0xFF64748B, 0xFF475569};
    return {0xFF6366F1, 0xFF4338CA};
}

// The same two colours as the archive gradient in typeGradient(), but written separately, so
// changing one leaves the other as it is.
Gradient burnedGradient() {
    return {0xFFEF4444, 0xFFDC2626};
}

bool isMediaExtension(const QString& extension) {
    // Normalises by itself because it takes a bare extension, not a file name: " JPG " matches,
    // ".jpg" does not. Only image and video extensions are listed, so audio gives false.
    return in(extension.trimmed().toLower(),
              {"jpg", "jpeg", "png", "gif", "webp", "heic", "heif", "bmp", "tiff", "mp4", "mov", "avi", "mkv",
               "wmv", "flv", "webm", "m4v", "3gp"});
}

} // namespace lumaro::file_kinds
