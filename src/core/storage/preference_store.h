#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace lumaro {

// Key-value store for user preferences. Values keep their JSON type: a read with the wrong
// type yields nothing, just like an absent key.
//
// The file is shared by every process of this user (the desktop application and lumaro-cli run
// at the same time), so a write never rewrites the file from memory: under a lock file it re-reads
// what is on disk, applies only this write's key and replaces the file atomically. Changes that
// another process made are picked up then, and also whenever the file changes on disk (watched),
// and announced with changedElsewhere().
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
    // Any stored value as it is (null when absent), for structured entries.
    nlohmann::ordered_json getJson(const QString& key) const;
    bool contains(const QString& key) const;

    // Each returns false when the file could not be written (lastError() says why); the value is
    // then still held in memory and written with the next write that succeeds.
    bool setString(const QString& key, const QString& value);
    bool setBool(const QString& key, bool value);
    bool setInt(const QString& key, qint64 value);
    bool setStringList(const QString& key, const QStringList& value);
    bool remove(const QString& key);

    // Read-modify-write of one key against the file as it is now, under the lock: `change` gets
    // the stored value (null when absent) and returns the new one; a discarded value
    // (nlohmann::ordered_json::value_t::discarded) removes the key, an equal one writes nothing.
    // `change` runs with the lock held and must not use this store.
    using Change = std::function<nlohmann::ordered_json(const nlohmann::ordered_json& current)>;
    bool update(const QString& key, const Change& change);

    // Re-reads the file now; the watcher does this by itself shortly after the file changes.
    void reload();

    QString filePath() const { return m_filePath; }
    // True when the file existed but could not be read; its content was set aside.
    bool loadFailed() const { return m_loadFailed; }
    // Why the last failed write failed.
    QString lastError() const { return m_lastError; }

Q_SIGNALS:
    // A key's value changed, by this process or another.
    void valueChanged(const QString& key);
    // Keys whose values another process changed (seen on a reload or before a write of ours).
    void changedElsewhere(const QStringList& keys);

private:
    const nlohmann::ordered_json* find(const QString& key) const;
    bool put(const QString& key, nlohmann::ordered_json value);
    // Takes the file's content as the new state, keeping our unsaved keys; returns the keys that
    // differ. Nothing changes when the file cannot be read.
    QStringList mergeFromDisk();
    bool save();
    void announce(const QStringList& elsewhere, const QString& own = {});
    void watch();

    QString m_filePath;
    nlohmann::ordered_json m_data = nlohmann::ordered_json::object();
    // Keys changed here whose last write failed: the file does not have them yet.
    QSet<QString> m_unsaved;
    bool m_loadFailed = false;
    QString m_lastError;
    QFileSystemWatcher m_watcher;
    QTimer m_reloadTimer;
};

} // namespace lumaro
