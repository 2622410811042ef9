/*
 * Keeps a JSON object in memory as a working copy of a preferences file that other processes may
 * also write. Typed reads answer from memory alone. Setters and remove() go through update(),
 * which takes the file lock, merges the file into memory, changes one key and saves the whole
 * object. File-system events start a short timer that leads to reload(), which does the same merge
 * without writing. Both routes finish by renewing the watches and emitting signals, while the set
 * of unsaved keys carries values from a failed save through later merges.
 */
#include "core/storage/preference_store.h"

#include "core/storage/atomic_file.h"
#include "core/storage/shared_json_file.h"
#include "core/util/log_categories.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace lumaro {

using nlohmann::ordered_json;

namespace {

// Long enough to fold the burst of events of one atomic replace (temporary file, rename, lock
// file) into one re-read.
constexpr int kReloadDelayMs = 30;

QString keyText(const std::string& key) {
    return QString::fromStdString(key);
}

} // namespace

PreferenceStore::PreferenceStore(QString filePath, QObject* parent)
    : QObject(parent), m_filePath(std::move(filePath)) {
    // Each event restarts the timer, so the re-read comes 30 ms after the last one: events at 0,
    // 10 and 25 ms give a single reload at about 55 ms.
    m_reloadTimer.setSingleShot(true);
    m_reloadTimer.setInterval(kReloadDelayMs);
    connect(&m_reloadTimer, &QTimer::timeout, this, &PreferenceStore::reload);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { m_reloadTimer.start(); });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { m_reloadTimer.start(); });

    JsonFileRead read = readJsonObjectFile(m_filePath);
    if (read.status == JsonFileRead::Status::damaged) {
        // Keep the damaged file for inspection instead of silently overwriting it on the next
        // write; under the lock, so that a file another process is replacing right now is not
        // taken for damaged.
        SharedFileLock lock(m_filePath);
        // This second result replaces the first: if another process has finished its replace by
        // now, the good content is loaded below and the load does not count as failed.
        read = readJsonObjectFile(m_filePath);
        if (read.status == JsonFileRead::Status::damaged) {
            const QString aside = m_filePath + QStringLiteral(".corrupt");
            // QFile::rename does not overwrite, so an older aside copy has to go first; only the
            // latest damaged file is kept.
            QFile::remove(aside);
            QFile::rename(m_filePath, aside);
            qCWarning(lcStorage) << "preferences damaged, using defaults for this run; kept as" << aside;
            m_loadFailed = true;
        }
    }
    // Tested after the block above because the second read can also end here. Unlike a damaged
    // file, an unreadable one stays where it is.
    if (read.status == JsonFileRead::Status::unreadable) {
        m_loadFailed = true;
        qCWarning(lcStorage) << "preferences unreadable, using defaults for this run:" << m_filePath
                             << read.error;
    }
    // An absent file is no failure: the data stays the empty object it was initialized with.
    if (read.status == JsonFileRead::Status::ok) m_data = std::move(read.object);
    watch();
}

QString PreferenceStore::defaultFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("preferences.json"));
}

PreferenceStore& PreferenceStore::instance() {
    // Never deleted, so references to it remain valid even while other static objects are being
    // destroyed at exit.
    static PreferenceStore* store = new PreferenceStore(defaultFilePath());
    return *store;
}

void PreferenceStore::watch() {
    // An atomic replace swaps the file's inode, which drops a watch on the file itself: the
    // folder's watch sees the new file arrive and the file is watched again after each re-read.
    const QString folder = QFileInfo(m_filePath).absolutePath();
    // Can be called repeatedly: paths already watched are skipped, and a folder or file that did
    // not exist earlier is picked up by a later call, such as the one that ends update().
    if (!m_watcher.directories().contains(folder) && QFileInfo(folder).isDir()) m_watcher.addPath(folder);
    if (!m_watcher.files().contains(m_filePath) && QFileInfo::exists(m_filePath))
        m_watcher.addPath(m_filePath);
}

// The pointer leads into m_data, so it is good only until the next merge or change of the store.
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
    // Accepts only numbers stored as integers: 3 is returned, while 3.0 is a float in JSON terms
    // and yields nothing.
    if (!v || !v->is_number_integer()) return std::nullopt;
    return v->get<qint64>();
}

nlohmann::ordered_json PreferenceStore::getJson(const QString& key) const {
    const auto* v = find(key);
    return v ? *v : nlohmann::ordered_json();
}

std::optional<QStringList> PreferenceStore::getStringList(const QString& key) const {
    const auto* v = find(key);
    if (!v || !v->is_array()) return std::nullopt;
    QStringList out;
    for (const auto& e : *v) {
        // One element of another type voids the whole list rather than being skipped; an empty
        // array still gives an empty list, not nullopt.
        if (!e.is_string()) return std::nullopt;
        out << QString::fromStdString(e.get<std::string>());
    }
    return out;
}

bool PreferenceStore::contains(const QString& key) const {
    return find(key) != nullptr;
}

bool PreferenceStore::setString(const QString& key, const QString& value) {
    return put(key, value.toStdString());
}
bool PreferenceStore::setBool(const QString& key, bool value) {
    return put(key, value);
}
bool PreferenceStore::setInt(const QString& key, qint64 value) {
    return put(key, value);
}
bool PreferenceStore::setStringList(const QString& key, const QStringList& value) {
    ordered_json arr = ordered_json::array();
    for (const auto& s : value)
        arr.push_back(s.toStdString());
    return put(key, std::move(arr));
}

bool PreferenceStore::remove(const QString& key) {
    return update(key, [](const ordered_json&) { return ordered_json(ordered_json::value_t::discarded); });
}

bool PreferenceStore::put(const QString& key, ordered_json value) {
    // Capturing by reference is enough because update() calls the change before it returns.
    return update(key, [&value](const ordered_json&) { return value; });
}

bool PreferenceStore::update(const QString& key, const Change& change) {
    QStringList elsewhere;
    bool changed = false;
    bool ok = true;
    {
        ensureParentFolder(m_filePath, false);
        SharedFileLock lock(m_filePath);
        // Merging before the change runs lets it start from what other processes last wrote, and
        // keeps their keys in the object that save() writes out whole.
        elsewhere = mergeFromDisk();
        const std::string k = key.toStdString();
        const auto it = m_data.find(k);
        // Kept apart from the value because an absent key and a stored null both reach the change
        // as null; setting null on an absent key still counts as a change.
        const bool present = it != m_data.end();
        const ordered_json current = present ? *it : ordered_json();
        ordered_json next = change(current);
        if (next.is_discarded()) {
            if (present) {
                m_data.erase(k);
                changed = true;
            }
        } else if (!present || next != current) {
            m_data[k] = std::move(next);
            changed = true;
        }
        if (changed) {
            // Marked before the save: success clears the mark, failure leaves it, so the next
            // merge does not undo this value.
            m_unsaved.insert(key);
            ok = save();
            elsewhere.removeAll(key); // what the file holds for it now is ours
        }
    }
    // Runs after the lock's scope has closed, so a directly connected slot that writes to the
    // store again does not do so with the lock still held.
    watch();
    // The key is announced even when the save failed, since reads already return the new value.
    announce(elsewhere, changed ? key : QString());
    return ok;
}

// Our own saves trigger the watcher too; the merge then normally finds no difference and nothing
// is announced.
void PreferenceStore::reload() {
    const QStringList elsewhere = mergeFromDisk();
    watch();
    announce(elsewhere);
}

QStringList PreferenceStore::mergeFromDisk() {
    JsonFileRead read = readJsonObjectFile(m_filePath);
    ordered_json disk;
    switch (read.status) {
    case JsonFileRead::Status::ok:
        disk = std::move(read.object);
        break;
    case JsonFileRead::Status::absent: // removed behind our back: its keys are gone
        disk = ordered_json::object();
        break;
    case JsonFileRead::Status::unreadable:
    case JsonFileRead::Status::damaged:
        // Never a file of ours (those are replaced whole); keep what we hold until it is fixed.
        return {};
    }
    // Our writes that have not reached the file yet win over what it says.
    for (const QString& key : std::as_const(m_unsaved)) {
        const std::string k = key.toStdString();
        // A key that is unsaved but missing from memory was removed here, so it is erased from the
        // disk copy as well; otherwise the merge would bring it back.
        if (const auto mine = m_data.find(k); mine != m_data.end())
            disk[k] = *mine;
        else
            disk.erase(k);
    }
    // With {a:1, b:2} in memory and {b:3, c:4} on disk, the first loop reports b and c, the second
    // a. No key is listed twice, because the second loop takes only keys the disk copy lacks.
    QStringList differing;
    for (auto it = disk.begin(); it != disk.end(); ++it) {
        const auto old = m_data.find(it.key());
        if (old == m_data.end() || *old != it.value()) differing << keyText(it.key());
    }
    for (auto it = m_data.begin(); it != m_data.end(); ++it)
        if (!disk.contains(it.key())) differing << keyText(it.key());
    m_data = std::move(disk);
    return differing;
}

bool PreferenceStore::save() {
    // Invalid UTF-8 cannot reach here from QString, but never let a dump exception escape.
    std::string text;
    try {
        text = m_data.dump(2, ' ', false, ordered_json::error_handler_t::replace);
    } catch (const std::exception&) {
        m_lastError = QStringLiteral("preferences could not be encoded");
        return false;
    }
    QString error;
    if (!writeFileAtomically(m_filePath, QByteArray::fromStdString(text), false, &error)) {
        m_lastError = error;
        qCWarning(lcStorage) << "could not save preferences to" << m_filePath << ":" << error;
        return false;
    }
    // The text held all of m_data, so this one write also delivered the keys left over from
    // earlier failures.
    m_unsaved.clear();
    m_lastError.clear();
    return true;
}

void PreferenceStore::announce(const QStringList& elsewhere, const QString& own) {
    if (!elsewhere.isEmpty()) Q_EMIT changedElsewhere(elsewhere);
    for (const QString& key : elsewhere)
        Q_EMIT valueChanged(key);
    if (!own.isEmpty() && !elsewhere.contains(own)) Q_EMIT valueChanged(own);
}

} // namespace lumaro
