/*
 * Builds selection records and derives new ones from them. Each factory sets the type together
 * with the fields that belong to it and leaves the others at their defaults, and isEmpty() looks
 * only at the field its type names. The without functions are const and go back through the
 * factories with a filtered list, so the record they are called on stays as it was. Of all these
 * functions only PickedFile::fromPath() asks the disk; folder names are cut from the path text
 * alone.
 */
#include "core/send/win_selected_item.h"

#include <QFileInfo>

namespace lumaro {

PickedFile PickedFile::fromPath(const QString& path) {
    const QFileInfo info(path);
    return PickedFile{info.fileName(), path, info.isFile() ? info.size() : 0};
}

WinSelectedItem WinSelectedItem::ofFiles(const QList<PickedFile>& list) {
    WinSelectedItem item;
    item.type = Type::files;
    item.files = list;
    return item;
}

WinSelectedItem WinSelectedItem::ofFolder(const QString& path) {
    return ofFolders({path});
}

WinSelectedItem WinSelectedItem::ofFolders(const QStringList& paths) {
    WinSelectedItem item;
    item.type = Type::folder;
    item.folders = paths;
    return item;
}

WinSelectedItem WinSelectedItem::ofText(const QString& text, const QDateTime& now) {
    WinSelectedItem item;
    item.type = Type::text;
    item.text = text;
    item.name = textFileName(now);
    return item;
}

// The first arg() fills the year, the second fills both remaining places in one pass. 5 March
// 2024, 09:07:02 gives "Lumaro_Text_20240305_090702.txt".
QString WinSelectedItem::textFileName(const QDateTime& localTime) {
    const QDateTime t = localTime.toLocalTime();
    // The year is written as it is; every other part with two digits.
    return QStringLiteral("Lumaro_Text_%1%2_%3.txt")
        .arg(t.date().year())
        .arg(t.toString(QStringLiteral("MMdd")), t.toString(QStringLiteral("HHmmss")));
}

// Both separators count, even mixed: "C:/Photos/Trip\" splits into "C:", "Photos" and "Trip" and
// gives "Trip", the trailing separator being skipped. "/" has no pieces and comes back unchanged.
QString WinSelectedItem::_nameOf(const QString& path) {
    QString unified = path;
    unified.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const QStringList pieces = unified.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return pieces.isEmpty() ? path : pieces.last();
}

bool WinSelectedItem::isEmpty() const {
    switch (type) {
    case Type::text:
        // A text of nothing but white space counts as empty, just like an absent one.
        return !text || text->trimmed().isEmpty();
    case Type::folder:
        return folders.isEmpty();
    case Type::files:
        return !files || files->isEmpty();
    }
    return true;
}

QStringList WinSelectedItem::folderNames() const {
    QStringList names;
    names.reserve(folders.size());
    for (const QString& f : folders)
        names.append(_nameOf(f));
    return names;
}

QString WinSelectedItem::folderName() const {
    if (folders.isEmpty()) return {};
    const QString first = _nameOf(folders.first());
    if (folders.size() == 1) return first;
    return first + QStringLiteral(" (+%1)").arg(folders.size() - 1);
}

std::optional<QString> WinSelectedItem::folderPath() const {
    if (folders.isEmpty()) return std::nullopt;
    return folders.first();
}

// Yields a files item whatever the type was. When nothing is left its list is present but empty,
// so hasFiles() is still true and callers must ask isEmpty().
WinSelectedItem WinSelectedItem::withoutFile(const QString& fileName) const {
    QList<PickedFile> kept;
    if (files) {
        for (const PickedFile& f : *files)
            if (f.name != fileName) kept.append(f);
    }
    return ofFiles(kept);
}

WinSelectedItem WinSelectedItem::withoutFolder(const QString& path) const {
    QStringList kept;
    for (const QString& f : folders)
        if (f != path) kept.append(f);
    return ofFolders(kept);
}

QVariantList WinSelectedItem::fileList() const {
    QVariantList out;
    if (!files) return out;
    out.reserve(files->size());
    for (const PickedFile& f : *files)
        out.append(QVariant::fromValue(f));
    return out;
}

} // namespace lumaro
