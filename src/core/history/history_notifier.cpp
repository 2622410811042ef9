/*
 * Holds the cloud-transfer list in memory and mirrors it as one JSON array in the secure store.
 * Work that arrives before the load has finished is queued by whenLoaded; after that it runs at
 * once. Adding a record and merging backend entries both build a complete new list and pass it to
 * _replace, which swaps it in, signals, and restarts the single-shot save timer, so a burst of
 * changes ends in one write. Duplicates are recognised by transfer code, trimmed and lower-cased.
 */
#include "core/history/history_notifier.h"

#include "core/history/record_json.h"
#include "core/settings/preference_keys.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"
#include "core/util/transfer_texts.h"

#include <algorithm>
#include <cmath>
#include <QHash>

namespace lumaro {

using nlohmann::ordered_json;

namespace {

// " Ab12 " and "ab12" both give the key "ab12". A missing or blank code gives an empty key, which
// the callers leave out of matching, so records without a code are not taken for duplicates of
// each other.
QString codeKey(const std::optional<QString>& code) {
    return code ? code->trimmed().toLower() : QString();
}

// The first non-null key decides, even when its text is blank: {"code": "", "transferCode": "X"}
// gives "" and "X" is not looked at.
std::optional<QString> firstText(const ordered_json& entry, std::initializer_list<const char*> keys) {
    const ordered_json* value = firstPresent(entry, keys);
    return value ? jsonScalarText(*value) : std::nullopt;
}

// Accepts a number or its text form: "1024" is read as an integer, while "1.5e3" fails that and is
// read as the double 1500. A missing or unreadable size counts as 0.
double sizeOf(const ordered_json& entry) {
    const ordered_json* value = firstPresent(entry, {"fileSize", "file_size"});
    if (!value) return 0;
    if (value->is_number()) return value->get<double>();
    const QString text = jsonScalarText(*value).value_or(QString()).trimmed();
    bool ok = false;
    const qlonglong asInt = text.toLongLong(&ok);
    if (ok) return double(asInt);
    const double asDouble = text.toDouble(&ok);
    return ok ? asDouble : 0;
}

// The positions hold only until the list is next inserted into or erased from.
QHash<QString, qsizetype> indexByCode(const QList<TransferItem>& items) {
    QHash<QString, qsizetype> index;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString key = codeKey(items[i].transferCode);
        if (!key.isEmpty()) index.insert(key, i); // a later position wins
    }
    return index;
}

} // namespace

HistoryNotifier::HistoryNotifier(SecureStore& secureStore, PreferenceStore& preferences, int saveDelayMs,
                                 QObject* parent)
    : QObject(parent), m_secureStore(secureStore), m_preferences(preferences) {
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(saveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &HistoryNotifier::_save);
    // Queued, so the creator can still connect to stateChanged and loadFinished before _load emits
    // them.
    QMetaObject::invokeMethod(this, &HistoryNotifier::_load, Qt::QueuedConnection);
}

// A timer is started only by changes that waited for the load, so destruction before the load
// writes nothing and leaves the stored history as it was. The secure store is held by reference
// and must outlive this object.
HistoryNotifier::~HistoryNotifier() {
    // Records added just before shutdown must not be lost with the pending timer.
    if (m_saveTimer.isActive()) _save();
}

// Once loaded, fn runs synchronously inside this call. That also holds for calls made from
// loadFinished slots or from queued work, which therefore go ahead of whatever is still queued.
void HistoryNotifier::whenLoaded(std::function<void()> fn) {
    if (m_loaded)
        fn();
    else
        m_waiting.append(std::move(fn));
}

void HistoryNotifier::_load() {
    if (m_loaded) return;
    try {
        if (const auto stored = m_secureStore.read(QLatin1String(kStoreKey))) {
            const auto parsed = ordered_json::parse(stored->toStdString());
            if (parsed.is_array()) {
                QList<TransferItem> items;
                // A record that does not convert is skipped and the others are kept; the next save
                // then leaves it out of the store too.
                for (const auto& entry : parsed)
                    if (auto item = TransferItem::fromJson(entry)) items.append(std::move(*item));
                m_state.items = std::move(items);
                Q_EMIT stateChanged();
            }
        }
    } catch (const std::exception&) {
        // Unreadable history: start empty.
    }
    // Must come before the queued work runs, or the one-time clear would wipe records added while
    // loading.
    _clearIfFirstRun();
    m_loaded = true;
    Q_EMIT loadFinished();
    // Moved out of the member, so the callbacks and what they captured are released when this
    // function returns.
    const auto waiting = std::exchange(m_waiting, {});
    for (const auto& fn : waiting)
        fn();
}

void HistoryNotifier::_clearIfFirstRun() {
    if (prefs::historyClearedV2.read(m_preferences)) return;
    m_state.items.clear();
    Q_EMIT stateChanged();
    // The emptied list is written before the marker: a stop between the two repeats the clear at
    // the next start instead of skipping it.
    _save();
    prefs::historyClearedV2.write(m_preferences, true);
}

// _load has already made the same check, so by now the marker is normally set and nothing happens.
void HistoryNotifier::clearOnFirstRun() {
    whenLoaded([this] { _clearIfFirstRun(); });
}

void HistoryNotifier::_replace(QList<TransferItem> items) {
    m_state.items = std::move(items);
    Q_EMIT stateChanged();
    _scheduleSave();
}

void HistoryNotifier::_scheduleSave() {
    m_saveTimer.start(); // restarting cancels the save still pending
}

void HistoryNotifier::_save() {
    // Direct calls, from the destructor or the first-run clear, also cancel a timed write that
    // would only repeat this one.
    m_saveTimer.stop();
    ordered_json array = ordered_json::array();
    for (const auto& item : m_state.items)
        array.push_back(item.toJson());
    m_secureStore.write(QLatin1String(kStoreKey), QString::fromStdString(array.dump())); // failures ignored
}

void HistoryNotifier::addTransfer(const TransferItem& item) {
    // The item is captured by value because the lambda may run after the caller's reference is
    // gone.
    whenLoaded([this, item] {
        QList<TransferItem> next = m_state.items;
        const QString code = item.transferCode.value_or(QString()).trimmed().toLower();
        if (!code.isEmpty()) {
            auto same = std::find_if(next.begin(), next.end(), [&](const TransferItem& other) {
                return codeKey(other.transferCode) == code;
            });
            if (same != next.end()) next.erase(same);
        }
        // The new record goes to the front whatever its timestamp says.
        next.prepend(item);
        _replace(std::move(next));
    });
}

void HistoryNotifier::mergeBackendSentTransfers(const ordered_json& entries) {
    whenLoaded([this, entries] {
        // An empty answer returns here, so it causes neither a signal nor a save.
        if (!entries.is_array() || entries.empty()) return;
        _replace(mergeSentEntries(m_state.items, entries));
    });
}

// New entries go to the front in their given order: [A, B] merged into [X] gives [B, X], then [A,
// B, X]. When a code occurs twice, the earlier entry wins but takes the later one's place: [A1, B,
// A2] ends as [B, A1].
QList<TransferItem> HistoryNotifier::mergeSentEntries(QList<TransferItem> list, const ordered_json& entries,
                                                      const QDateTime& now) {
    if (!entries.is_array()) return list;
    QHash<QString, qsizetype> index = indexByCode(list);
    // Walking backwards while inserting at the front keeps the given order at the top.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const ordered_json& entry = *it;
        if (!entry.is_object()) continue;
        const QString code =
            firstText(entry, {"code", "transferCode", "transfer_code"}).value_or(QString()).trimmed();
        if (code.isEmpty()) continue;
        const QString key = code.toLower();
        const QString name = firstText(entry, {"fileName", "file_name"}).value_or(QString()).trimmed();

        TransferItem record;
        // Built from the lower-cased code, so merging the same transfer again yields the same id:
        // "Ab12" gives "cloud_sent_ab12".
        record.id = QStringLiteral("cloud_sent_") + key;
        record.fileName = name.isEmpty() ? QStringLiteral("File") : name;
        record.fileSize = _formatBytes(sizeOf(entry));
        record.fileType = _inferFileType(name, firstText(entry, {"fileType", "file_type"}));
        record.transferCode = code;
        record.mode = HistoryMode::cloud;
        record.status = HistoryStatus::sent;
        record.timestamp = _parseBackendTimestamp(entry, now);

        if (auto found = index.constFind(key); found != index.constEnd()) {
            TransferItem& existing = list[*found];
            // Only a sent cloud record is refreshed, in place. A local, received, expired or
            // burned record with this code stays as it is, and the entry is not added beside it.
            if (existing.mode == HistoryMode::cloud && existing.status == HistoryStatus::sent)
                existing = record;
            continue;
        }
        list.prepend(record);
        // Prepending moves each position up by one, so the old index would point at the wrong
        // records.
        index = indexByCode(list);
    }
    return list;
}

QString HistoryNotifier::_formatBytes(double size) {
    // NaN, infinite and negative sizes become 0. The cap of 9.0e18 below keeps the rounded value
    // within qint64, whose maximum is about 9.22e18.
    if (!std::isfinite(size) || size < 0) size = 0;
    return transfer_texts::sizeText(qint64(std::llround(std::min(size, 9.0e18))));
}

// The name's extension takes precedence over the declared type: "archive.tar.gz" gives "GZ". A
// name without one, such as "notes.", falls back to the declared type, where "image/png" gives
// "PNG"; with neither the label is "FILE".
QString HistoryNotifier::_inferFileType(const QString& name, const std::optional<QString>& declaredType) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) {
        const QString extension = name.mid(dot + 1).trimmed();
        if (!extension.isEmpty()) return extension.toUpper();
    }
    const QString declared = declaredType.value_or(QString()).trimmed();
    const qsizetype slash = declared.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0) return declared.mid(slash + 1).toUpper();
    if (declared.isEmpty()) return QStringLiteral("FILE");
    return declared.toUpper();
}

// Only the first non-null key is parsed. If its text is no date, the result is `now`, even when a
// later key holds a valid one.
QDateTime HistoryNotifier::_parseBackendTimestamp(const ordered_json& entry, const QDateTime& now) {
    const QString text = firstText(entry, {"createdAt", "created_at", "timestamp", "uploadedAt",
                                           "uploaded_at", "updatedAt", "updated_at"})
                             .value_or(QString())
                             .trimmed();
    if (auto parsed = parseIsoDateTime(text)) return *parsed;
    return now;
}

} // namespace lumaro
