#include "app/platform/single_instance.h"

#include "app/app_state.h"
#include "app/send/transfer_visuals.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace lumaro {

SingleInstance::SingleInstance(QString key, QObject* parent) : QObject(parent), m_key(std::move(key)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultKey() {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) user = qEnvironmentVariable("USERNAME");
    const QString where = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QByteArray hash =
        QCryptographicHash::hash((user + QLatin1Char('\n') + where).toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("lumaro-") + QString::fromLatin1(hash.toHex().left(16));
}

bool SingleInstance::handOff(const QStringList& paths, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(m_key);
    if (!socket.waitForConnected(timeoutMs)) return false;
    QJsonArray list;
    for (const QString& p : paths)
        list.append(QFileInfo(p).absoluteFilePath());
    socket.write(QJsonDocument(QJsonObject{{QStringLiteral("paths"), list}}).toJson(QJsonDocument::Compact) +
                 '\n');
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (!socket.waitForReadyRead(timeoutMs)) return false;
        answer += socket.readAll();
    }
    return answer.startsWith("ok");
}

bool SingleInstance::listen() {
    if (m_server) return true;
    // Someone answering on the key is the running copy. (Qt binds with access options through a
    // rename that would silently take the name over, so this is asked first.)
    {
        QLocalSocket probe;
        probe.connectToServer(m_key);
        if (probe.waitForConnected(300)) return false;
    }
    auto* server = new QLocalServer(this);
    // Only this user may hand us paths.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    bool ok = server->listen(m_key);
    if (!ok && server->serverError() == QAbstractSocket::AddressInUseError) {
        // Left behind by a copy that crashed.
        QLocalServer::removeServer(m_key);
        ok = server->listen(m_key);
    }
    if (!ok) {
        delete server;
        return false;
    }
    m_server = server;
    connect(server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = m_server->nextPendingConnection())
            serve(s);
    });
    return true;
}

void SingleInstance::serve(QLocalSocket* socket) {
    // A caller that says nothing, or too much, is dropped.
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, socket, &QLocalSocket::abort);
    deadline->start(5000);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        const QByteArray pending = socket->peek(kMaxMessageBytes + 1);
        const qsizetype end = pending.indexOf('\n');
        if (end < 0) {
            if (pending.size() > kMaxMessageBytes) socket->abort();
            return;
        }
        const QByteArray line = socket->read(end + 1);
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        QStringList paths;
        for (const QJsonValue& v : doc.object().value(QStringLiteral("paths")).toArray())
            if (v.isString()) paths << v.toString();
        socket->write(doc.isObject() ? "ok\n" : "error\n");
        socket->flush();
        socket->disconnectFromServer();
        if (doc.isObject()) Q_EMIT activated(paths);
    });
}

void SingleInstance::selectPaths(AppState& state, const QStringList& paths) {
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(QFileInfo(p).absoluteFilePath());
    const QVariantMap picked = TransferVisuals::classifyDrop(urls);
    const QStringList files = picked.value(QStringLiteral("files")).toStringList();
    if (!files.isEmpty()) state.winSelection()->addFilePaths(files);
    for (const QString& folder : picked.value(QStringLiteral("folders")).toStringList())
        state.winSelection()->addFolder(folder);
    if (!paths.isEmpty()) state.router()->go(QStringLiteral("/home"));
}

} // namespace lumaro
