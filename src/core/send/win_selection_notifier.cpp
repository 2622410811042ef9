/*
 * Keeps the selection by working out the next item in each operation and passing it to _replace(),
 * the one place that writes the state. Adding merges with the current item when the kind matches
 * and starts afresh otherwise. Removing the last entry leaves no selection at all instead of an
 * empty item. The picker functions turn URLs or paths into entries first and then use the same add
 * functions.
 */
#include "core/send/win_selection_notifier.h"

#include <QSet>

namespace lumaro {

namespace {

// Appends the picked files whose path is not yet present; the first occurrence wins.
QList<PickedFile> appendUnique(QList<PickedFile> into, const QList<PickedFile>& picked) {
    QSet<QString> paths;
    for (const PickedFile& f : into)
        paths.insert(f.path);
    for (const PickedFile& f : picked) {
        if (paths.contains(f.path)) continue;
        // Recorded while looping, so a file that occurs twice within one pick is also added just
        // once.
        paths.insert(f.path);
        into.append(f);
    }
    return into;
}

} // namespace

void WinSelectionNotifier::addFiles(const QList<PickedFile>& list) {
    // Without this return an empty pick would replace a folder or text with an empty files item.
    if (list.isEmpty()) return;
    const auto& current = m_state.selection;
    if (current && current->type == WinSelectionType::files && current->files) {
        _replace(WinSelectedItem::ofFiles(appendUnique(*current->files, list)));
        return;
    }
    _replace(WinSelectedItem::ofFiles(appendUnique({}, list)));
}

void WinSelectionNotifier::addFolder(const QString& path) {
    const auto& current = m_state.selection;
    if (!current || current->type != WinSelectionType::folder) {
        _replace(WinSelectedItem::ofFolder(path));
        return;
    }
    if (current->folders.contains(path)) return;
    _replace(WinSelectedItem::ofFolders(current->folders + QStringList{path}));
}

// The item's name carries the current time to the second, so choosing the same text again later
// makes a different item and does emit stateChanged.
WinSelectedItem WinSelectionNotifier::selectText(const QString& text) {
    const WinSelectedItem item = WinSelectedItem::ofText(text);
    _replace(item);
    return item;
}

void WinSelectionNotifier::removeFile(const QString& name) {
    const auto& current = m_state.selection;
    if (!current || current->type != WinSelectionType::files) return;
    const WinSelectedItem next = current->withoutFile(name);
    // An unknown name filters nothing out, so the next item equals the current one and _replace()
    // ignores it.
    _replace(next.isEmpty() ? std::nullopt : std::optional(next));
}

void WinSelectionNotifier::removeFolder(const QString& path) {
    const auto& current = m_state.selection;
    if (!current || current->type != WinSelectionType::folder) return;
    const WinSelectedItem next = current->withoutFolder(path);
    _replace(next.isEmpty() ? std::nullopt : std::optional(next));
}

void WinSelectionNotifier::clear() {
    _replace(std::nullopt);
}

void WinSelectionNotifier::addFilePaths(const QStringList& paths) {
    QList<PickedFile> picked;
    picked.reserve(paths.size());
    for (const QString& p : paths)
        picked.append(PickedFile::fromPath(p));
    addFiles(picked);
}

// When no URL is a local file, the empty list ends at the check in addFiles() and the selection
// stays.
void WinSelectionNotifier::addFileUrls(const QList<QUrl>& urls) {
    QStringList paths;
    paths.reserve(urls.size());
    for (const QUrl& u : urls)
        if (u.isLocalFile()) paths.append(u.toLocalFile());
    addFilePaths(paths);
}

void WinSelectionNotifier::addFolderUrl(const QUrl& url) {
    if (url.isLocalFile()) addFolder(url.toLocalFile());
}

void WinSelectionNotifier::selectTextFromDialog(const QString& text) {
    if (canAddText(text)) selectText(text.trimmed());
}

void WinSelectionNotifier::_replace(std::optional<WinSelectedItem> next) {
    // Two absent selections compare equal as well, so clear() with nothing selected emits nothing.
    if (m_state.selection == next) return;
    WinSelectionState state;
    state.selection = std::move(next);
    // The state must be in place before the signal, because slots run at once and read it through
    // state().
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

} // namespace lumaro
