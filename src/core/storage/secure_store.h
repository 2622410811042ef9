#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <QList>
#include <QString>

namespace lumaro {

// Store for secrets (device key, tokens, cloud history). Values are never logged.
class SecureStore {
public:
    virtual ~SecureStore() = default;
    virtual std::optional<QString> read(const QString& key) = 0;
    virtual bool write(const QString& key, const QString& value) = 0;
    virtual bool remove(const QString& key) = 0;
    // Writes several entries; the file store writes them together or not at all, others in order.
    virtual bool writeEntries(const QList<std::pair<QString, QString>>& entries);
    virtual QString backendName() const = 0;

    // The platform credential store when one answers, else the owner-only file.
    static SecureStore& instance();
};

// Fallback: one JSON file readable and writable by its owner only (0600 in a 0700 folder). Other
// processes of the same user share it: every read sees the file as it is now, and every write
// re-reads it under a lock file and changes only its own entries.
class FileSecureStore final : public SecureStore {
public:
    explicit FileSecureStore(QString filePath);
    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& value) override;
    bool remove(const QString& key) override;
    bool writeEntries(const QList<std::pair<QString, QString>>& entries) override;
    QString backendName() const override { return QStringLiteral("file"); }
    QString filePath() const { return m_filePath; }
    static QString defaultFilePath();

private:
    nlohmann::ordered_json load() const;
    bool change(const std::function<bool(nlohmann::ordered_json&)>& edit);
    QString m_filePath;
};

// The platform keychain through QtKeychain. Each call waits for its job (a few milliseconds).
class KeychainSecureStore final : public SecureStore {
public:
    // `earlier` is consulted for keys the keychain lacks: values written while no keychain answered.
    explicit KeychainSecureStore(QString service, std::unique_ptr<SecureStore> earlier = nullptr);
    // Whether a keychain service answers at all on this machine.
    bool isAvailable();
    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& value) override;
    bool remove(const QString& key) override;
    QString backendName() const override { return QStringLiteral("keychain"); }

private:
    QString m_service;
    std::unique_ptr<SecureStore> m_earlier;
};

} // namespace lumaro
