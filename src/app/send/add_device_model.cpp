/*
 * Backs a form that looks up a device by typed address and stores it. check() parses the text and
 * starts the probe, whose result arrives later and sets either a fingerprint or a problem; add()
 * works only after a fingerprint has come in. One changed() signal serves all properties, so it is
 * sent after the fields are set.
 */
#include "app/send/add_device_model.h"

#include "app/app_state.h"
#include "core/discovery/manual_devices.h"
#include "core/protocol/constants.h"

namespace lumaro {

// Without a global state the list is null: check() still works, but add() returns false.
AddDeviceModel::AddDeviceModel(QObject* parent)
    : AddDeviceModel(AppState::global() ? AppState::global()->manualDevices() : nullptr, parent) {}

AddDeviceModel::AddDeviceModel(ManualDevices* manual, QObject* parent) : QObject(parent), m_manual(manual) {
    connect(&m_probe, &FingerprintProbe::finished, this,
            [this](bool ok, const QString& fingerprint, const QString& error) {
                m_checking = false;
                if (ok) {
                    m_fingerprint = fingerprint;
                } else {
                    m_problem = QStringLiteral("noAnswer");
                    m_detail = error;
                }
                Q_EMIT changed();
            });
}

std::optional<std::pair<QString, int>> AddDeviceModel::parse(const QString& text) {
    return ManualDevices::parseAddress(text);
}

QString AddDeviceModel::statusKey() const {
    // A running check comes first.
    if (m_checking) return QStringLiteral("checkingAddress");
    if (m_problem == QLatin1String("invalid")) return QStringLiteral("invalidAddress");
    if (m_problem == QLatin1String("noAnswer")) return QStringLiteral("noAnswerAtAddress");
    return {};
}

QString AddDeviceModel::statusArg() const {
    if (m_checking) return m_address;
    if (m_problem == QLatin1String("noAnswer")) return QStringLiteral("%1:%2").arg(m_address).arg(m_port);
    return {};
}

void AddDeviceModel::check(const QString& text) {
    // Cancels a running probe and drops the old fingerprint, so add() cannot pair it with the new
    // address.
    reset();
    const auto where = parse(text);
    if (!where) {
        m_problem = QStringLiteral("invalid");
        Q_EMIT changed();
        return;
    }
    m_address = where->first;
    m_port = where->second;
    // Set before the probe starts, so even an immediate result would not be overwritten.
    m_checking = true;
    Q_EMIT changed();
    m_probe.start(m_address, quint16(m_port));
}

bool AddDeviceModel::add(const QString& name) {
    if (!m_manual || m_fingerprint.isEmpty()) return false;
    LocalDevice d;
    // A name of spaces only counts as empty.
    d.name = name.trimmed().isEmpty() ? m_address : name.trimmed();
    d.address = m_address;
    d.port = m_port;
    d.fingerprint = m_fingerprint;
    return m_manual->add(d);
}

void AddDeviceModel::reset() {
    m_probe.cancel();
    m_checking = false;
    m_problem.clear();
    m_detail.clear();
    m_address.clear();
    m_port = 0;
    m_fingerprint.clear();
    Q_EMIT changed();
}

} // namespace lumaro
