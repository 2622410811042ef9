#include "app/media/file_type_visuals.h"

#include "core/util/file_kinds.h"

namespace lumaro {

QString FileTypeVisuals::lmFileExt(const QString& text) {
    return file_kinds::typeLabel(text);
}

QString FileTypeVisuals::lmFileIcon(const QString& text) {
    return file_kinds::typeIcon(text);
}

QColor FileTypeVisuals::lmFileAccentColor(const QString& text, const ThemeData& theme) {
    return QColor::fromRgba(file_kinds::typeAccentColor(text, theme.isDark, theme.primary.rgba()));
}

QColor FileTypeVisuals::gradientFrom(const QString& text) {
    return QColor::fromRgba(file_kinds::typeGradient(text).from);
}

QColor FileTypeVisuals::gradientTo(const QString& text) {
    return QColor::fromRgba(file_kinds::typeGradient(text).to);
}

bool FileTypeVisuals::isMediaExtension(const QString& extension) {
    return file_kinds::isMediaExtension(extension);
}

QColor FileTypeVisuals::burnedFrom() {
    return QColor::fromRgba(file_kinds::burnedGradient().from);
}

QColor FileTypeVisuals::burnedTo() {
    return QColor::fromRgba(file_kinds::burnedGradient().to);
}

} // namespace lumaro
