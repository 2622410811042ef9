#include "storage/preference_store.h"

#include "storage/atomic_file.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace lumaro {

using nlohmann::ordered_json;

PreferenceStore::PreferenceStore(QString filePath, QObject* parent)
    : QObject(parent), m_filePath(std::move(filePath)) {
    QFile file(m_filePath);
    if (!file.exists()) return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_loadFailed = true;
        qWarning() << "preferences unreadable, using defaults for this run:" << m_filePath;
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    try {
        auto parsed = ordered_json::parse(bytes.constBegin(), bytes.constEnd());
        if (parsed.is_object()) {
            m_data = std::move(parsed);
            return;
        }
    } catch (const std::exception&) {
    }
    // Keep the damaged file for inspection instead of silently overwriting it on the next write.
    m_loadFailed = true;
    const QString aside = m_filePath + QStringLiteral(".corrupt");
    QFile::remove(aside);
    QFile::rename(m_filePath, aside);
    qWarning() << "preferences damaged, using defaults for this run; kept as" << aside;
}

QString PreferenceStore::defaultFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("preferences.json"));
}

PreferenceStore& PreferenceStore::instance() {
    static PreferenceStore* store = new PreferenceStore(defaultFilePath());
    return *store;
}

const ordered_json* PreferenceStore::find(const QString& key) const {
    auto it = m_data.find(key.toStdString());
    return it == m_data.end() ? nullptr : &*it;
}

std::optional<QString> PreferenceStore::getString(const QString& key) const {
    const auto* v = find(key);
    if (!v || !v->is_string()) return std::nullopt;
    return QString::fromStdString(v->get<std::string>());
}

std::optional<bool> PreferenceStore::getBool(const QString& key) const {
    const auto* v = find(key);
    if (!v || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

std::optional<qint64> PreferenceStore::getInt(const QString& key) const {
    const auto* v = find(key);
    if (!v || !v->is_number_integer()) return std::nullopt;
    return v->get<qint64>();
}

std::optional<QStringList> PreferenceStore::getStringList(const QString& key) const {
    const auto* v = find(key);
    if (!v || !v->is_array()) return std::nullopt;
    QStringList out;
    for (const auto& e : *v) {
        if (!e.is_string()) return std::nullopt;
        out << QString::fromStdString(e.get<std::string>());
    }
    return out;
}

bool PreferenceStore::contains(const QString& key) const { return find(key) != nullptr; }

bool PreferenceStore::setString(const QString& key, const QString& value) {
    return put(key, value.toStdString());
}
bool PreferenceStore::setBool(const QString& key, bool value) { return put(key, value); }
bool PreferenceStore::setInt(const QString& key, qint64 value) { return put(key, value); }
bool PreferenceStore::setStringList(const QString& key, const QStringList& value) {
    ordered_json arr = ordered_json::array();
    for (const auto& s : value) arr.push_back(s.toStdString());
    return put(key, std::move(arr));
}

bool PreferenceStore::remove(const QString& key) {
    if (m_data.erase(key.toStdString()) == 0) return true;
    const bool ok = save();
    Q_EMIT valueChanged(key);
    return ok;
}

bool PreferenceStore::put(const QString& key, ordered_json value) {
    m_data[key.toStdString()] = std::move(value);
    const bool ok = save();
    Q_EMIT valueChanged(key);
    return ok;
}

bool PreferenceStore::save() {
    // Invalid UTF-8 cannot reach here from QString, but never let a dump exception escape.
    std::string text;
    try {
        text = m_data.dump(2, ' ', false, ordered_json::error_handler_t::replace);
    } catch (const std::exception&) {
        return false;
    }
    return writeFileAtomically(m_filePath, QByteArray::fromStdString(text), false);
}

} // namespace lumaro
