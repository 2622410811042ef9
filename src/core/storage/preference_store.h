#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

namespace lumaro {

// Key-value store for user preferences. Values keep their JSON type: a read with the wrong
// type yields nothing, just like an absent key. Every write rewrites the whole file atomically.
class PreferenceStore : public QObject {
    Q_OBJECT
public:
    explicit PreferenceStore(QString filePath, QObject* parent = nullptr);

    // The production store under the platform's application-config folder.
    static PreferenceStore& instance();
    static QString defaultFilePath();

    std::optional<QString> getString(const QString& key) const;
    std::optional<bool> getBool(const QString& key) const;
    std::optional<qint64> getInt(const QString& key) const;
    std::optional<QStringList> getStringList(const QString& key) const;
    bool contains(const QString& key) const;

    bool setString(const QString& key, const QString& value);
    bool setBool(const QString& key, bool value);
    bool setInt(const QString& key, qint64 value);
    bool setStringList(const QString& key, const QStringList& value);
    bool remove(const QString& key);

    QString filePath() const { return m_filePath; }
    // True when the file existed but could not be read; its content was set aside.
    bool loadFailed() const { return m_loadFailed; }

Q_SIGNALS:
    void valueChanged(const QString& key);

private:
    const nlohmann::ordered_json* find(const QString& key) const;
    bool put(const QString& key, nlohmann::ordered_json value);
    bool save();

    QString m_filePath;
    nlohmann::ordered_json m_data = nlohmann::ordered_json::object();
    bool m_loadFailed = false;
};

} // namespace lumaro
