#pragma once

#include "core/send/win_selected_item.h"

#include <optional>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace lumaro {

// The current send selection: nothing, or one item.
struct WinSelectionState {
    Q_GADGET
    Q_PROPERTY(bool hasSelection READ hasSelection)
    Q_PROPERTY(lumaro::WinSelectedItem selection READ selectionOrEmpty)
    Q_PROPERTY(bool isEmpty READ isEmpty)
public:
    std::optional<WinSelectedItem> selection;

    bool hasSelection() const { return selection.has_value(); }
    // An empty files item when nothing is selected, so that views can bind without checks.
    WinSelectedItem selectionOrEmpty() const { return selection.value_or(WinSelectedItem{}); }
    // True when nothing is selected or the selection holds nothing to send.
    bool isEmpty() const { return !selection || selection->isEmpty(); }

    bool operator==(const WinSelectionState&) const = default;
};

// Holds the selection for the whole run (never persisted, not cleared by sending). Picking another
// kind replaces the selection, picking more of the same kind adds to it. Files are kept unique by
// path but removed by name. Every change replaces the state and emits stateChanged once
// (synchronously); an operation that changes nothing emits nothing.
class WinSelectionNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumaro::WinSelectionState state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY stateChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY stateChanged)
    Q_PROPERTY(lumaro::WinSelectedItem selection READ selectionOrEmpty NOTIFY stateChanged)
public:
    using QObject::QObject;

    const WinSelectionState& state() const { return m_state; }
    const std::optional<WinSelectedItem>& selection() const { return m_state.selection; }
    bool hasSelection() const { return m_state.hasSelection(); }
    bool isEmpty() const { return m_state.isEmpty(); }
    WinSelectedItem selectionOrEmpty() const { return m_state.selectionOrEmpty(); }

    void addFiles(const QList<PickedFile>& list);
    Q_INVOKABLE void addFolder(const QString& path);
    // Always replaces the selection; the text is kept as given.
    WinSelectedItem selectText(const QString& text);
    Q_INVOKABLE void removeFile(const QString& name);
    Q_INVOKABLE void removeFolder(const QString& path);
    Q_INVOKABLE void clear();

    // Entry points for pickers: local paths, or the URLs a file dialog returns (URLs that are not
    // local files are ignored). Names and sizes are read from the disk at this moment.
    Q_INVOKABLE void addFilePaths(const QStringList& paths);
    Q_INVOKABLE void addFileUrls(const QList<QUrl>& urls);
    Q_INVOKABLE void addFolderUrl(const QUrl& url);
    // The text dialog's rules: "Add Text" is enabled only for something other than white space,
    // and the text is taken trimmed. A blank text changes nothing.
    Q_INVOKABLE static bool canAddText(const QString& text) { return !text.trimmed().isEmpty(); }
    Q_INVOKABLE void selectTextFromDialog(const QString& text);

Q_SIGNALS:
    void stateChanged();

private:
    void _replace(std::optional<WinSelectedItem> next);

    WinSelectionState m_state;
};

} // namespace lumaro

Q_DECLARE_METATYPE(lumaro::WinSelectionState)
