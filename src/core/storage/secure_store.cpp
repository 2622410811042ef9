/*
 * Keeps string values under keys, either in the system keychain or in a JSON file, and picks one
 * of the two once per process. The file store holds no copy in memory: reads load the file afresh,
 * and edits load, change and replace it under a lock. The keychain store turns QtKeychain's
 * asynchronous jobs into blocking calls and, when given an earlier store, looks there for what the
 * keychain does not deliver.
 */
#include "core/storage/secure_store.h"

#include "core/storage/atomic_file.h"
#include "core/storage/shared_json_file.h"
#include "core/util/log_categories.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <qt6keychain/keychain.h>
#include <QTimer>

namespace lumaro {

using nlohmann::ordered_json;

FileSecureStore::FileSecureStore(QString filePath) : m_filePath(std::move(filePath)) {}

QString FileSecureStore::defaultFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("secure-store.json"));
}

ordered_json FileSecureStore::load() const {
    JsonFileRead file = readJsonObjectFile(m_filePath);
    switch (file.status) {
    case JsonFileRead::Status::ok:
        return std::move(file.object);
    case JsonFileRead::Status::absent:
        break;
    case JsonFileRead::Status::unreadable:
        qCWarning(lcStorage) << "secure store unreadable:" << m_filePath << file.error;
        break;
    case JsonFileRead::Status::damaged:
        qCWarning(lcStorage) << "secure store damaged, starting empty:" << m_filePath;
        break;
    }
    return ordered_json::object();
}

// The edit returns whether it altered anything. If it did not, the file is left untouched and the
// call still counts as a success.
bool FileSecureStore::change(const std::function<bool(ordered_json&)>& edit) {
    if (!ensureParentFolder(m_filePath, true)) return false;
    SharedFileLock lock(m_filePath);
    ordered_json data = load();
    if (!edit(data)) return true;
    std::string text;
    // Without a replacement handler, dump() throws on invalid UTF-8; the call then fails before
    // the file is touched.
    try {
        text = data.dump(1);
    } catch (const std::exception&) {
        return false;
    }
    QString error;
    if (!writeFileAtomically(m_filePath, QByteArray::fromStdString(text), true, &error)) {
        qCWarning(lcStorage) << "could not write the secure store" << m_filePath << ":" << error;
        return false;
    }
    return true;
}

std::optional<QString> FileSecureStore::read(const QString& key) {
    const ordered_json data = load();
    auto it = data.find(key.toStdString());
    if (it == data.end() || !it->is_string()) return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

bool FileSecureStore::write(const QString& key, const QString& value) {
    return writeEntries({{key, value}});
}

// All entries go into one write under one lock, so they are stored together or not at all; for a
// repeated key the last value wins.
bool FileSecureStore::writeEntries(const QList<std::pair<QString, QString>>& entries) {
    return change([&entries](ordered_json& data) {
        for (const auto& [key, value] : entries)
            data[key.toStdString()] = value.toStdString();
        return true;
    });
}

bool FileSecureStore::remove(const QString& key) {
    // erase() returns 0 for a missing key, so removing one writes nothing and returns true.
    return change([&key](ordered_json& data) { return data.erase(key.toStdString()) > 0; });
}

// Writes one by one and stops at the first failure; entries written before it stay stored.
bool SecureStore::writeEntries(const QList<std::pair<QString, QString>>& entries) {
    for (const auto& [key, value] : entries)
        if (!write(key, value)) return false;
    return true;
}

namespace {

// Runs a QtKeychain job to completion; a keychain that does not answer within a few seconds
// counts as absent.
template <typename Job> QKeychain::Error runJob(Job& job) {
    // The job belongs to the caller, which reads its result after this returns, so it must not
    // delete itself on finishing.
    job.setAutoDelete(false);
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    job.start();
    // A job that finishes inside start() has called quit() before the loop runs, which would not
    // end a later exec(); the flag avoids waiting out the 5 seconds. While the loop runs, other
    // events of this thread are handled too.
    if (!finished) loop.exec();
    if (!finished) return QKeychain::OtherError;
    return job.error();
}

} // namespace

KeychainSecureStore::KeychainSecureStore(QString service, std::unique_ptr<SecureStore> earlier)
    : m_service(std::move(service)), m_earlier(std::move(earlier)) {}

// Probes with a read: a missing entry is as good as a found one, since either shows that the
// keychain answered.
bool KeychainSecureStore::isAvailable() {
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(QStringLiteral("tls_cert_fingerprint"));
    const auto err = runJob(job);
    return err == QKeychain::NoError || err == QKeychain::EntryNotFound;
}

std::optional<QString> KeychainSecureStore::read(const QString& key) {
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    // Any error leads to the earlier store, not only a missing entry. Once a key is written to the
    // keychain, that value is found first.
    if (runJob(job) != QKeychain::NoError) return m_earlier ? m_earlier->read(key) : std::nullopt;
    return job.textData();
}

bool KeychainSecureStore::write(const QString& key, const QString& value) {
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(value);
    return runJob(job) == QKeychain::NoError;
}

bool KeychainSecureStore::remove(const QString& key) {
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(key);
    const auto err = runJob(job);
    // The earlier copy has to go too, or the next read() would fall back to it and return the
    // removed value. The result reflects the keychain alone.
    if (m_earlier) m_earlier->remove(key);
    return err == QKeychain::NoError || err == QKeychain::EntryNotFound;
}

SecureStore& SecureStore::instance() {
    static SecureStore* store = []() -> SecureStore* {
        // Tests and headless tools ask for the file store explicitly.
        if (qEnvironmentVariableIsEmpty("LUMARO_SECURE_STORE_FILE_ONLY")) {
            // Reached when the variable is unset or empty; any other value, even "0", selects the
            // file store.
            auto keychain = std::make_unique<KeychainSecureStore>(
                QStringLiteral("Lumaro"),
                std::make_unique<FileSecureStore>(FileSecureStore::defaultFilePath()));
            // Released because the chosen store lives until the process ends. If the keychain does
            // not answer, it is destroyed here together with its fallback, and a separate file
            // store on the same path is used.
            if (keychain->isAvailable()) return keychain.release();
        }
        return new FileSecureStore(FileSecureStore::defaultFilePath());
    }();
    return *store;
}

} // namespace lumaro
