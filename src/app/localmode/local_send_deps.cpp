/*
 * Collects the objects the send screens share and reads loosely typed route arguments into typed
 * values. The route_args readers accept a C++ value as well as its generic map or list form, and
 * leave out entries they cannot use instead of failing.
 */
#include "app/localmode/local_send_deps.h"

#include "app/app_state.h"
#include "app/localmode/route_args.h"
#include "core/send/local_transfer_client.h"
#include "core/settings/preference_holders.h"

#include <QPointer>

namespace lumaro {

LocalSendDeps LocalSendDeps::fromApp() {
    LocalSendDeps deps;
    deps.client = &LocalTransferClient::instance();
    // Without a global AppState only the client is set; the other pointers stay null.
    if (AppState* s = AppState::global()) {
        deps.router = s->router();
        deps.store = &s->store();
        deps.history = s->history();
        deps.security = s->securityPrefs();
    }
    return deps;
}

LocalTransferHistory LocalSendDeps::sendHistory() const {
    // The setting is read whenever the lambda runs, not here, so a change made during a send still
    // counts. If the notifier is gone by then, the answer is false.
    return {history, [security = QPointer<SecurityPrefsNotifier>(security)] {
                return security && security->state().hideHistory;
            }};
}

namespace route_args {

std::optional<LocalDevice> device(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<LocalDevice>()) return value.value<LocalDevice>();
    const QVariantMap map = value.toMap();
    // The address is the one required key of the map form.
    if (map.isEmpty() || map.value(QStringLiteral("address")).toString().isEmpty()) return std::nullopt;
    LocalDevice d;
    d.name = map.value(QStringLiteral("name")).toString();
    d.address = map.value(QStringLiteral("address")).toString();
    // A missing key keeps the default that LocalDevice itself sets.
    d.port = map.value(QStringLiteral("port"), d.port).toInt();
    d.colorIndex = map.value(QStringLiteral("colorIndex")).toInt();
    d.platform = map.value(QStringLiteral("platform"), d.platform).toString();
    if (map.contains(QStringLiteral("fingerprint")))
        d.fingerprint = map.value(QStringLiteral("fingerprint")).toString();
    return d;
}

QList<LocalDevice> devices(const QVariant& value) {
    QList<LocalDevice> out;
    if (value.metaType() == QMetaType::fromType<QList<LocalDevice>>())
        return value.value<QList<LocalDevice>>();
    for (const QVariant& v : value.toList())
        if (auto d = device(v)) out << *d;
    return out;
}

QStringList strings(const QVariant& value) {
    QStringList out;
    // Both forms become a QVariantList so that one loop filters them: "a.txt", "" and the number 7
    // leave only "a.txt".
    const QVariantList list =
        value.typeId() == QMetaType::QStringList ? QVariant(value.toStringList()).toList() : value.toList();
    for (const QVariant& v : list)
        if (v.typeId() == QMetaType::QString && !v.toString().isEmpty()) out << v.toString();
    return out;
}

} // namespace route_args

} // namespace lumaro
