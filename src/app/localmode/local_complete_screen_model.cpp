/*
 * Holds the figures of a finished send and formats them for display. open() reads them once from
 * the route's arguments, raises negative numbers to zero and emits changed(); the text getters
 * then format the stored numbers each time they are read. done() leaves for the home route.
 */
#include "app/localmode/local_complete_screen_model.h"

#include "app/localmode/local_send_rules.h"
#include "app/localmode/route_args.h"
#include "app/router/app_router.h"
#include "core/util/transfer_texts.h"

#include <QFileInfo>

namespace lumaro {

LocalCompleteScreenModel::LocalCompleteScreenModel(QObject* parent)
    : LocalCompleteScreenModel(LocalSendDeps::fromApp(), parent) {}

LocalCompleteScreenModel::LocalCompleteScreenModel(LocalSendDeps deps, QObject* parent)
    : QObject(parent), m_deps(deps) {}

QStringList LocalCompleteScreenModel::fileNames() const {
    QStringList names;
    for (const QString& path : m_paths)
        names << QFileInfo(path).fileName();
    return names;
}

QString LocalCompleteScreenModel::totalSizeText() const {
    return transfer_texts::sizeText(m_totalBytes);
}

QString LocalCompleteScreenModel::durationText() const {
    // durationText() takes an int, so the 64-bit count is capped at INT_MAX first; a bare cast
    // could turn a huge value into a negative one.
    return local_send_rules::durationText(int(qMin<qint64>(m_durationSeconds, INT_MAX)));
}

QString LocalCompleteScreenModel::averageSpeedText() const {
    return transfer_texts::speedText(m_averageSpeed);
}

void LocalCompleteScreenModel::open(const QVariantMap& extra) {
    if (m_opened) return;
    m_opened = true;
    m_deviceName = extra.value(QStringLiteral("deviceName")).toString();
    m_deviceColor = extra.value(QStringLiteral("deviceColor")).toInt();
    m_paths = route_args::strings(extra.value(QStringLiteral("filePaths")));
    // A missing or unreadable argument converts to 0, so the screen shows zeros rather than
    // failing.
    m_totalBytes = qMax<qint64>(0, extra.value(QStringLiteral("totalBytes")).toLongLong());
    m_durationSeconds = qMax<qint64>(0, extra.value(QStringLiteral("durationSeconds")).toLongLong());
    m_averageSpeed = qMax(0.0, extra.value(QStringLiteral("averageSpeed")).toDouble());
    Q_EMIT changed();
}

void LocalCompleteScreenModel::done() {
    if (m_deps.router) m_deps.router->go(QStringLiteral("/home"));
}

} // namespace lumaro
