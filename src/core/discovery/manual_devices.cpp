/*
 * Keeps devices entered by address in the preference store and finds out which of them can be
 * reached by probing each for its certificate fingerprint. The stored JSON is read anew for each
 * listing and probe round, while add and remove rewrite it in a single update. Devices that proved
 * their fingerprint are held only in memory, and setAnswering is the one place that changes them
 * and signals it. start begins the probe rounds and stop ends them; a change in the store also
 * drops answering devices that are no longer listed.
 */
#include "core/discovery/manual_devices.h"

#include "core/net/fingerprint_probe.h"
#include "core/storage/preference_store.h"
#include "core/util/log_categories.h"

#include "core/protocol/constants.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QVariantMap>

namespace lumaro {

namespace {

using Json = nlohmann::ordered_json;

// A missing or non-text field reads as empty. An empty name falls back to the address, but a bad
// address, an empty fingerprint or a port outside 1 to 65535 rejects the whole entry.
std::optional<LocalDevice> readEntry(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    const auto text = [&j](const char* key) {
        const auto it = j.find(key);
        return it != j.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
    };
    LocalDevice d;
    d.address = text("address");
    d.name = text("name");
    d.fingerprint = text("fingerprint");
    const auto port = j.find("port");
    if (port == j.end() || !port->is_number_integer()) return std::nullopt;
    d.port = port->get<int>();
    d.platform = QStringLiteral("manual");
    const QHostAddress address(d.address);
    if (address.protocol() != QAbstractSocket::IPv4Protocol || d.port < 1 || d.port > 65535 ||
        d.fingerprintText().isEmpty())
        return std::nullopt;
    if (d.name.isEmpty()) d.name = d.address;
    return d;
}

// Only these four fields are kept; the platform is set again on reading, and the time last seen is
// not stored.
Json writeEntry(const LocalDevice& d) {
    return Json{{"name", d.name.toStdString()},
                {"address", d.address.toStdString()},
                {"port", d.port},
                {"fingerprint", d.fingerprintText().toStdString()}};
}

// Unusable entries are skipped one by one. As add and remove write back what this returns, such
// entries disappear from the store with the next change.
QList<LocalDevice> readAll(const Json& list) {
    QList<LocalDevice> out;
    if (!list.is_array()) return out;
    for (const Json& e : list)
        if (auto d = readEntry(e)) out.append(*d);
    return out;
}

} // namespace

std::optional<std::pair<QString, int>> ManualDevices::parseAddress(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,3}(?:\\.\\d{1,3}){3})(?::(\\d{1,5}))?$"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const QHostAddress address(m.captured(1));
    if (address.protocol() != QAbstractSocket::IPv4Protocol || address.isNull()) return std::nullopt;
    // Dotted quads only: QHostAddress also reads "1.2.3" and octal forms, which a person never means.
    if (address.toString() != m.captured(1)) return std::nullopt;
    int port = protocol::kHttpsPort;
    if (m.hasCaptured(2) && !m.captured(2).isEmpty()) {
        bool ok = false;
        port = m.captured(2).toInt(&ok);
        if (!ok || port < 1 || port > 65535) return std::nullopt;
    }
    return std::pair{address.toString(), port};
}

ManualDevices::ManualDevices(PreferenceStore& store, QObject* parent)
    : ManualDevices(store, Options{}, parent) {}

ManualDevices::ManualDevices(PreferenceStore& store, Options options, QObject* parent)
    : QObject(parent), m_store(store), m_options(options) {
    m_timer.setInterval(m_options.probeIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &ManualDevices::probeAll);
    connect(&m_store, &PreferenceStore::valueChanged, this, [this](const QString& key) {
        if (key != QLatin1String(kKey)) return;
        ++m_revision;
        Q_EMIT storedChanged();
        // A device removed here or by another process leaves the list at once.
        QSet<QString> keys;
        for (const LocalDevice& d : stored())
            keys.insert(keyOf(d));
        // Walks a copy, because setAnswering removes keys from m_order during the loop.
        for (const QString& k : QList<QString>(m_order))
            if (!keys.contains(k)) setAnswering(k, std::nullopt);
    });
}

ManualDevices::~ManualDevices() {
    stop();
}

// Address and port together identify a device, so one address with two ports counts as two.
// remove() builds the same form by hand and must stay in step.
QString ManualDevices::keyOf(const LocalDevice& d) {
    return d.address + QLatin1Char(':') + QString::number(d.port);
}

QList<LocalDevice> ManualDevices::stored() const {
    return readAll(m_store.getJson(QString::fromLatin1(kKey)));
}

QList<LocalDevice> ManualDevices::answering() const {
    QList<LocalDevice> out;
    for (const QString& k : m_order)
        out.append(m_answering.value(k));
    return out;
}

bool ManualDevices::add(const LocalDevice& device) {
    LocalDevice given = device;
    if (given.name.trimmed().isEmpty()) given.name = given.address;
    // As it will be read back: the stored form is what is listed.
    const auto entry = readEntry(writeEntry(given));
    if (!entry) return false;
    const LocalDevice d = *entry;
    // The new entry goes first and an older one with the same address and port is left out, so
    // adding a device again replaces it and moves it to the front. Once kMaxDevices is reached,
    // the entries at the end fall away.
    const bool ok = m_store.update(QString::fromLatin1(kKey), [&d](const Json& current) {
        Json next = Json::array();
        next.push_back(writeEntry(d));
        for (const LocalDevice& e : readAll(current)) {
            if (e.address == d.address && e.port == d.port) continue;
            if (next.size() >= size_t(kMaxDevices)) break;
            next.push_back(writeEntry(e));
        }
        return next;
    });
    // Asked right away, so the device need not wait for the next round to show as answering.
    probe(d);
    return ok;
}

void ManualDevices::remove(const QString& address, int port) {
    m_store.update(QString::fromLatin1(kKey), [&](const Json& current) {
        Json next = Json::array();
        for (const LocalDevice& e : readAll(current))
            if (e.address != address || e.port != port) next.push_back(writeEntry(e));
        return next;
    });
    // Does nothing if the store's change signal has already dropped the device, since setAnswering
    // ignores an absent key.
    setAnswering(address + QLatin1Char(':') + QString::number(port), std::nullopt);
}

QVariantList ManualDevices::list() const {
    QVariantList out;
    for (const LocalDevice& d : stored())
        out.append(QVariantMap{{QStringLiteral("name"), d.name},
                               {QStringLiteral("address"), d.address},
                               {QStringLiteral("port"), d.port},
                               {QStringLiteral("fingerprint"), d.fingerprintText()},
                               {QStringLiteral("answering"), m_answering.contains(keyOf(d))}});
    return out;
}

void ManualDevices::start() {
    // A second start neither restarts the interval nor sends an extra round.
    if (m_timer.isActive()) return;
    m_timer.start();
    probeAll();
}

// Ends the rounds and discards the probes under way; devices already known to answer stay in the
// list.
void ManualDevices::stop() {
    m_timer.stop();
    for (FingerprintProbe* p : std::as_const(m_probes))
        p->deleteLater();
    m_probes.clear();
}

void ManualDevices::probeAll() {
    for (const LocalDevice& d : stored())
        probe(d);
}

void ManualDevices::probe(const LocalDevice& device) {
    const QString key = keyOf(device);
    if (m_probes.contains(key)) return; // one question at a time per device
    auto* p = new FingerprintProbe(this);
    m_probes.insert(key, p);
    connect(p, &FingerprintProbe::finished, this,
            [this, p, key, device](bool ok, const QString& fingerprint, const QString& error) {
                m_probes.remove(key);
                // Deferred because the probe is still emitting the signal that led here.
                p->deleteLater();
                // An answer alone is not enough: the address may now belong to another device, so
                // a different certificate counts as not answering.
                if (ok && fingerprint == device.fingerprintText()) {
                    LocalDevice seen = device;
                    seen.lastSeen = QDateTime::currentDateTime();
                    setAnswering(key, seen);
                    return;
                }
                qCInfo(lcDiscovery) << "manual device" << key
                                    << (ok ? "answers with another certificate" : "does not answer:")
                                    << error;
                setAnswering(key, std::nullopt);
            });
    p->start(device.address, quint16(device.port), m_options.probeTimeoutMs);
}

// A device adds or refreshes the entry, nullopt removes it. The signal goes out when an entry
// appears, disappears or changes its name.
void ManualDevices::setAnswering(const QString& key, const std::optional<LocalDevice>& device) {
    const bool had = m_answering.contains(key);
    if (device) {
        // Compared before the insert below overwrites the old name. A device that answers round
        // after round thus updates its time without a signal.
        const bool same = had && m_answering.value(key).name == device->name;
        m_answering.insert(key, *device);
        if (!had) m_order.append(key);
        if (same) return; // only its time changed
    } else {
        if (!had) return;
        m_answering.remove(key);
        m_order.removeAll(key);
    }
    Q_EMIT answeringChanged(answering());
}

} // namespace lumaro
