#include "storage/secure_store.h"

#include "storage/atomic_file.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace lumaro {

using nlohmann::ordered_json;

FileSecureStore::FileSecureStore(QString filePath) : m_filePath(std::move(filePath)) {}

QString FileSecureStore::defaultFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("secure-store.json"));
}

void FileSecureStore::load() {
    if (m_loaded) return;
    m_loaded = true;
    m_data = ordered_json::object();
    QFile file(m_filePath);
    if (!file.exists()) return;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "secure store unreadable:" << m_filePath;
        return;
    }
    const QByteArray bytes = file.readAll();
    try {
        auto parsed = ordered_json::parse(bytes.constBegin(), bytes.constEnd());
        if (parsed.is_object()) m_data = std::move(parsed);
    } catch (const std::exception&) {
        qWarning() << "secure store damaged, starting empty:" << m_filePath;
    }
}

bool FileSecureStore::save() {
    std::string text;
    try {
        text = m_data.dump(1);
    } catch (const std::exception&) {
        return false;
    }
    return writeFileAtomically(m_filePath, QByteArray::fromStdString(text), true);
}

std::optional<QString> FileSecureStore::read(const QString& key) {
    load();
    auto it = m_data.find(key.toStdString());
    if (it == m_data.end() || !it->is_string()) return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

bool FileSecureStore::write(const QString& key, const QString& value) {
    load();
    m_data[key.toStdString()] = value.toStdString();
    return save();
}

bool FileSecureStore::remove(const QString& key) {
    load();
    if (m_data.erase(key.toStdString()) == 0) return true;
    return save();
}

namespace {

// Runs a QtKeychain job to completion; a keychain that does not answer within a few seconds
// counts as absent.
template <typename Job> QKeychain::Error runJob(Job& job) {
    job.setAutoDelete(false);
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    job.start();
    if (!finished) loop.exec();
    if (!finished) return QKeychain::OtherError;
    return job.error();
}

} // namespace

KeychainSecureStore::KeychainSecureStore(QString service, std::unique_ptr<SecureStore> earlier)
    : m_service(std::move(service)), m_earlier(std::move(earlier)) {}

bool KeychainSecureStore::isAvailable() {
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(QStringLiteral("tls_cert_fingerprint"));
    const auto err = runJob(job);
    return err == QKeychain::NoError || err == QKeychain::EntryNotFound;
}

std::optional<QString> KeychainSecureStore::read(const QString& key) {
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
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
    if (m_earlier) m_earlier->remove(key);
    return err == QKeychain::NoError || err == QKeychain::EntryNotFound;
}

SecureStore& SecureStore::instance() {
    static SecureStore* store = []() -> SecureStore* {
        // Tests and headless tools ask for the file store explicitly.
        if (qEnvironmentVariableIsEmpty("LUMARO_SECURE_STORE_FILE_ONLY")) {
            auto keychain = std::make_unique<KeychainSecureStore>(
                QStringLiteral("Lumaro"), std::make_unique<FileSecureStore>(FileSecureStore::defaultFilePath()));
            if (keychain->isAvailable()) return keychain.release();
        }
        return new FileSecureStore(FileSecureStore::defaultFilePath());
    }();
    return *store;
}

} // namespace lumaro
