#include "app/localmode/local_complete_screen_model.h"

#include "app/localmode/local_send_rules.h"
#include "app/localmode/route_args.h"
#include "app/router/app_router.h"
#include "core/history/history_notifier.h"
#include "core/settings/preference_holders.h"
#include "core/util/file_kinds.h"
#include "core/util/transfer_texts.h"

#include <QFileInfo>
#include <QSet>
#include <QUuid>

namespace lumaro {

namespace {
// Sends already written to the history in this run: a completion screen built again for the
// same send (the page reloaded under a pushed route) records nothing more.
QSet<QString>& recordedSends() {
    static QSet<QString> ids;
    return ids;
}
} // namespace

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
    m_totalBytes = qMax<qint64>(0, extra.value(QStringLiteral("totalBytes")).toLongLong());
    m_durationSeconds = qMax<qint64>(0, extra.value(QStringLiteral("durationSeconds")).toLongLong());
    m_averageSpeed = qMax(0.0, extra.value(QStringLiteral("averageSpeed")).toDouble());
    Q_EMIT changed();

    recordOnce(m_deps, extra.value(QStringLiteral("sendId")).toString(), m_deviceName, m_paths, m_totalBytes);
}

void LocalCompleteScreenModel::recordOnce(const LocalSendDeps& deps, const QString& sendId,
                                          const QString& deviceName, const QStringList& filePaths,
                                          qint64 totalBytes) {
    if (!sendId.isEmpty()) {
        if (recordedSends().contains(sendId)) return;
        recordedSends().insert(sendId);
    }
    if (!deps.history || (deps.security && deps.security->state().hideHistory)) return;
    recordSend(*deps.history, deviceName, filePaths, totalBytes);
}

int LocalCompleteScreenModel::recordSend(HistoryNotifier& history, const QString& deviceName,
                                         const QStringList& filePaths, qint64 totalBytes) {
    if (filePaths.isEmpty()) return 0;
    // Every file gets an equal share of the total: the screen knows no size per file.
    const QString share = transfer_texts::sizeText(totalBytes / filePaths.size());
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString& path : filePaths) {
        TransferItem item;
        item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        item.fileName = QFileInfo(path).fileName();
        item.fileSize = share;
        item.fileType = file_kinds::extensionOf(item.fileName);
        item.mode = HistoryMode::local;
        item.status = HistoryStatus::sent;
        item.timestamp = now;
        item.senderName = deviceName;
        history.addTransfer(item);
    }
    return int(filePaths.size());
}

void LocalCompleteScreenModel::done() {
    if (m_deps.router) m_deps.router->go(QStringLiteral("/home"));
}

} // namespace lumaro
