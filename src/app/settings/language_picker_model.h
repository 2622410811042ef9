/*
 * Declares a flat, read-only list model for QML, whose rows change only through its two writable
 * properties, search text and current code.
 */
#pragma once

#include "app/settings/win_settings_rules.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

// The language picker's list: the whole language list, or the entries matching the search
// text, with the current language marked.
class LanguagePickerModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString currentCode READ currentCode WRITE setCurrentCode NOTIFY currentCodeChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    // Starting above Qt::UserRole keeps these clear of Qt's built-in roles. A new role also needs
    // a case in data() and a name in roleNames(), or QML can't read it.
    enum Role { CodeRole = Qt::UserRole + 1, NameRole, CurrentRole };

    explicit LanguagePickerModel(QObject* parent = nullptr);

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    QString currentCode() const { return m_currentCode; }
    void setCurrentCode(const QString& code);
    int count() const { return int(m_entries.size()); }
    // The reference shows the filtered rows, so its contents change with the next search.
    const QList<LanguageEntry>& entries() const { return m_entries; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void searchTextChanged();
    void currentCodeChanged();
    void countChanged();

private:
    QString m_searchText;
    QString m_currentCode;
    QList<LanguageEntry> m_entries;
};

} // namespace lumaro
