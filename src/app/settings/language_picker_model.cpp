/*
 * Holds the rows that match the search text and serves them to a view by role. A new search text
 * replaces the rows, while a new current code leaves them in place and only refreshes their mark.
 */
#include "app/settings/language_picker_model.h"

namespace lumaro {

LanguagePickerModel::LanguagePickerModel(QObject* parent)
    : QAbstractListModel(parent), m_entries(WinSettingsRules::languages()) {}

void LanguagePickerModel::setSearchText(const QString& text) {
    if (text == m_searchText) return;
    m_searchText = text;
    const int before = count();
    beginResetModel();
    m_entries = WinSettingsRules::filterLanguages(text);
    endResetModel();
    Q_EMIT searchTextChanged();
    // Two searches can match equally many languages, in which case the rows change but the count
    // doesn't.
    if (count() != before) Q_EMIT countChanged();
}

void LanguagePickerModel::setCurrentCode(const QString& code) {
    if (code == m_currentCode) return;
    m_currentCode = code;
    // Every row is announced, which covers both the old and the new current one. An empty list has
    // no valid index to announce.
    if (!m_entries.isEmpty()) Q_EMIT dataChanged(index(0), index(count() - 1), {CurrentRole});
    Q_EMIT currentCodeChanged();
}

int LanguagePickerModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant LanguagePickerModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const LanguageEntry& e = m_entries.at(index.row());
    switch (role) {
    case CodeRole:
        return e.code;
    case NameRole:
        return e.name;
    case CurrentRole:
        return e.code == m_currentCode;
    default:
        return {};
    }
}

QHash<int, QByteArray> LanguagePickerModel::roleNames() const {
    return {{CodeRole, "code"}, {NameRole, "name"}, {CurrentRole, "current"}};
}

} // namespace lumaro
