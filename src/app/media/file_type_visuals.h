#pragma once

#include "app/ui/theme.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

// The file-type marks of the mobile-flavour and cloud screens for QML: a short type label, an
// icon (an icon-font ligature) and an accent colour of a file name, extension or MIME type, and
// the two-colour gradients of the thumbnail tiles. The tables are those of util/file_kinds.
class FileTypeVisuals : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString burnedIcon READ burnedIcon CONSTANT)
    Q_PROPERTY(QColor burnedFrom READ burnedFrom CONSTANT)
    Q_PROPERTY(QColor burnedTo READ burnedTo CONSTANT)
public:
    using QObject::QObject;

    // "report.final.PDF" → "PDF", "image/png" → "PNG", "mp4" → "MP4", "" → "".
    Q_INVOKABLE static QString lmFileExt(const QString& text);
    Q_INVOKABLE static QString lmFileIcon(const QString& text);
    // By the label and the theme: videos take the theme's accent, other types outside the table
    // the theme's secondary text colour.
    Q_INVOKABLE static QColor lmFileAccentColor(const QString& text, const lumaro::ThemeData& theme);
    // The tile's gradient: top-left and bottom-right colours.
    Q_INVOKABLE static QColor gradientFrom(const QString& text);
    Q_INVOKABLE static QColor gradientTo(const QString& text);
    // Extensions the gallery may hold a thumbnail of.
    Q_INVOKABLE static bool isMediaExtension(const QString& extension);

    // A transfer that destroys itself after download: a red tile with a flame.
    static QString burnedIcon() { return QStringLiteral("whatshot"); }
    static QColor burnedFrom();
    static QColor burnedTo();
};

} // namespace lumaro
