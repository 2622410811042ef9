#include "app/platform/single_instance.h"

#include "app/app_state.h"
#include "app/send/transfer_visuals.h"
#include "core/platform/private_folder.h"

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

#ifdef Q_OS_LINUX
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace lumaro {

SingleInstance::SingleInstance(QString key, QObject* parent) : QObject(parent), m_key(std::move(key)) {}

SingleInstance::~SingleInstance() = default;

namespace {

// The other end of a local socket runs as this user. A name in a folder of our own cannot be
// taken by someone else, but a socket handed over by other means must not count either.
bool peerIsThisUser(const QLocalSocket& socket) {
#ifdef Q_OS_LINUX
    struct ucred cred {};
    socklen_t len = sizeof cred;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == ::geteuid();
#else
    Q_UNUSED(socket);
    return true; // named pipes and other systems: the access option of the server applies
#endif
}

} // namespace

QString SingleInstance::defaultKey() {
    const QString where = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QByteArray hash = QCryptographicHash::hash(where.toUtf8(), QCryptographicHash::Sha256);
    const QString name = QStringLiteral("lumaro-") + QString::fromLatin1(hash.toHex().left(16));
#ifdef Q_OS_WIN
    return name;
#else
    // Never in the shared temporary folder, where another user could bind the name first.
    const QString folder = platform::runtimeFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
#endif
}

bool SingleInstance::handOff(const QStringList& paths, int timeoutMs) {
    if (m_key.isEmpty()) return false;
    QLocalSocket socket;
    socket.connectToServer(m_key);
    if (!socket.waitForConnected(timeoutMs)) return false;
    if (!peerIsThisUser(socket)) return false;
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
    // No private place for the name: run on our own rather than on a name others can reach.
    if (m_key.isEmpty()) return true;
    // Someone of ours answering on the key is the running copy. (Qt binds with access options
    // through a rename that would silently take the name over, so this is asked first.)
    {
        QLocalSocket probe;
        probe.connectToServer(m_key);
        if (probe.waitForConnected(300) && peerIsThisUser(probe)) return false;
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
    if (!peerIsThisUser(*socket)) {
        socket->abort();
        socket->deleteLater();
        return;
    }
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
