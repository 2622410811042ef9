#pragma once

#include <QString>
#include <QtGlobal>

// What kind of file a name or MIME type stands for, and how each screen marks that kind: the one
// place every type table of the product lives, for C++, QML and the command line alike. Icons are
// icon-font ligatures; colours are ARGB.
namespace lumaro::file_kinds {

enum class Kind { image, video, audio, pdf, archive, text, other };

// The lower-cased text after the last "." ("" without one).
QString extensionOf(const QString& name);

// Desktop transfer screens. Received entries are classified by MIME type (tested in this order:
// "image", "video", "audio", "pdf", "zip" or "rar", "text"), sent files by extension.
Kind kindOfMimeType(const QString& mimeType);
Kind kindOfFileName(const QString& name);
QString kindName(Kind kind); // "image", "video", "audio", "pdf", "archive", "text", "file"
QString kindIcon(Kind kind);
quint32 kindColor(Kind kind);

// The icon of a row in the selection card, by extension (finer than the kinds: documents,
// spreadsheets, slides and code have their own).
QString selectionRowIcon(const QString& name);

// The groups of the mobile-flavour offer preview, by extension.
enum class Group { images, videos, audio, documents, archives, other };
Group groupOfFileName(const QString& name);
QString groupName(Group group); // "Images", "Videos", "Audio", "Documents", "Archives", "Other"
quint32 groupColor(Group group);
QString groupIcon(Group group);
// Catalogue key of a group's heading ("groupImages", …).
QString groupKey(Group group);

// Type labels of the mobile-flavour and cloud screens: "report.final.PDF" → "PDF",
// "image/png" → "PNG", "mp4" → "MP4", "" → "".
QString typeLabel(const QString& text);
QString typeIcon(const QString& text); // by the label
// By the label; `accent` is the theme's accent colour (videos take it).
quint32 typeAccentColor(const QString& text, bool darkTheme, quint32 accent);
struct Gradient {
    quint32 from; // top-left
    quint32 to;   // bottom-right
};
Gradient typeGradient(const QString& text);
Gradient burnedGradient();
// Extensions whose thumbnail the media library may hold.
bool isMediaExtension(const QString& extension);

} // namespace lumaro::file_kinds
