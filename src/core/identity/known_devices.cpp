/*
 * Remembers which certificate fingerprint belongs to each device name, as a list of small JSON
 * texts under one preference key. Lookups read and parse that list afresh on each call, so no copy
 * here can go stale. Changes are made inside the store's update callback, working on the value it
 * passes in. The signal to views comes back through the store's valueChanged, not from the methods
 * that change the list.
 */
#include "core/identity/known_devices.h"

#include "core/storage/preference_store.h"

#include <algorithm>
#include <QVariantMap>

namespace lumaro {

namespace {

using Json = nlohmann::ordered_json;

// Entries are JSON objects kept as strings of a string list, so that a damaged entry costs only
// itself and the list reads with the store's own string-list reader.
std::optional<KnownDevice> readEntry(const QString& text) {
    // With exceptions turned off, broken JSON yields a discarded value, which is not an object and
    // so ends at the next line.
    const Json j = Json::parse(text.toStdString(), nullptr, false);
    if (!j.is_object()) return std::nullopt;
    const auto name = j.find("name");
    const auto fingerprint = j.find("fingerprint");
    if (name == j.end() || fingerprint == j.end() || !name->is_string() || !fingerprint->is_string())
        return std::nullopt;
    KnownDevice d;
    d.name = QString::fromStdString(name->get<std::string>());
    d.fingerprint = QString::fromStdString(fingerprint->get<std::string>());
    // The date is optional: an entry without a readable one is still a known device, with an
    // invalid QDateTime.
    if (const auto since = j.find("since"); since != j.end() && since->is_string())
        d.since = QDateTime::fromString(QString::fromStdString(since->get<std::string>()), Qt::ISODateWithMs);
    if (d.name.isEmpty() || d.fingerprint.isEmpty()) return std::nullopt;
    return d;
}

// Must stay the counterpart of readEntry: same field names, and the date in UTC with milliseconds
// as Qt::ISODateWithMs reads it back.
std::string writeEntry(const KnownDevice& d) {
    return Json{{"name", d.name.toStdString()},
                {"fingerprint", d.fingerprint.toStdString()},
                {"since", d.since.toUTC().toString(Qt::ISODateWithMs).toStdString()}}
        .dump();
}

constexpr int kMaxDevices = 500; // oldest dropped beyond; names come from the network

} // namespace

KnownDevices::KnownDevices(PreferenceStore& store, QObject* parent) : QObject(parent), m_store(store) {
    // The counter rises before the signal, so a binding on revision sees a new number and can call
    // the lookup methods again, whose results QML does not track by itself.
    connect(&m_store, &PreferenceStore::valueChanged, this, [this](const QString& key) {
        if (key != QLatin1String(kKey)) return;
        ++m_revision;
        Q_EMIT changed();
    });
}

QList<KnownDevice> KnownDevices::all() const {
    QList<KnownDevice> out;
    for (const QString& text : m_store.getStringList(QString::fromLatin1(kKey)).value_or(QStringList()))
        if (auto d = readEntry(text)) out.append(*d);
    return out;
}

std::optional<QString> KnownDevices::previousFingerprint(const QString& name,
                                                         const QString& fingerprint) const {
    if (name.isEmpty() || fingerprint.isEmpty()) return std::nullopt;
    // The first entry with the name decides. If it is known under "AA" and "BB" is asked about,
    // the answer is "AA"; asking about "AA" gives nothing.
    for (const KnownDevice& d : all())
        if (d.name == name) return d.fingerprint == fingerprint ? std::nullopt : std::optional(d.fingerprint);
    return std::nullopt;
}

// Unlike in previousFingerprint, an empty argument counts as a mismatch here: a name known under
// "AA" with proven "" gives "AA", and only proven "AA" gives nothing.
std::optional<QString> KnownDevices::knownButNotProven(const QString& name, const QString& proven) const {
    const QString known = knownFingerprint(name);
    if (known.isEmpty() || known == proven) return std::nullopt;
    return known;
}

QString KnownDevices::knownFingerprint(const QString& name) const {
    for (const KnownDevice& d : all())
        if (d.name == name) return d.fingerprint;
    return {};
}

void KnownDevices::remember(const QString& name, const QString& fingerprint) {
    if (name.isEmpty() || fingerprint.isEmpty()) return;
    // The list is rebuilt from current rather than from all(), so entries present at the moment of
    // the update are carried over. Entries that cannot be read are dropped on the way.
    m_store.update(QString::fromLatin1(kKey), [&](const Json& current) {
        Json next = Json::array();
        if (current.is_array()) {
            for (const Json& e : current) {
                if (!e.is_string()) continue;
                const auto d = readEntry(QString::fromStdString(e.get<std::string>()));
                if (!d) continue;
                if (d->name == name) {
                    // Handing back current keeps the original date and position, so another
                    // transfer with the same certificate does not move the device to the front.
                    if (d->fingerprint == fingerprint) return current; // known as it is
                    continue;                                          // replaced below
                }
                next.push_back(e);
            }
        }
        // New entries go to the front, which keeps the list newest first and lets the trimming
        // below take the oldest from the end: 500 entries plus this one lose exactly one.
        next.insert(next.begin(), writeEntry({name, fingerprint, QDateTime::currentDateTimeUtc()}));
        while (next.size() > size_t(kMaxDevices))
            next.erase(next.end() - 1);
        return next;
    });
}

// Removes each entry with this name but, unlike remember(), keeps the ones it cannot read, since
// their name is unknown.
void KnownDevices::forget(const QString& name) {
    m_store.update(QString::fromLatin1(kKey), [&](const Json& current) {
        if (!current.is_array()) return current;
        Json next = Json::array();
        for (const Json& e : current) {
            const auto d =
                e.is_string() ? readEntry(QString::fromStdString(e.get<std::string>())) : std::nullopt;
            if (d && d->name == name) continue;
            next.push_back(e);
        }
        return next;
    });
}

// The short form is 11 characters, four pairs and three colons, followed by an ellipsis:
// "AA:BB:CC:DD…".
QVariantList KnownDevices::list() const {
    QVariantList out;
    for (const KnownDevice& d : all())
        out.append(QVariantMap{{QStringLiteral("name"), d.name},
                               {QStringLiteral("fingerprint"), d.fingerprint},
                               // The first pairs, enough to tell devices apart in a list.
                               {QStringLiteral("shortFingerprint"), d.fingerprint.left(11) + QChar(0x2026)},
                               {QStringLiteral("since"), d.since}});
    return out;
}

} // namespace lumaro
