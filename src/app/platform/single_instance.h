#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace lumaro {

class AppState;

// One running copy per user: a later start (a file manager's "Open with", a second launch) hands
// its paths to the running copy, which comes to the front with them selected, and leaves.
// The channel is a local socket only its user may open; a message is one line of JSON,
// {"paths": [...]}, answered with "ok".
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // A socket in this user's private runtime folder, per configuration folder, so that copies
    // with separate homes do not meet. Empty when no private folder can be had.
    static QString defaultKey();

    // Gives the paths (made absolute) to a running copy; true when one took them in time.
    bool handOff(const QStringList& paths, int timeoutMs = 2000);
    // Becomes the running copy. False when another copy already listens.
    bool listen();

    // What the running copy does with handed paths: select them on the home tab.
    static void selectPaths(AppState& state, const QStringList& paths);

    static constexpr qint64 kMaxMessageBytes = 4 * 1024 * 1024;

Q_SIGNALS:
    void activated(const QStringList& paths);

private:
    void serve(QLocalSocket* socket);

    QString m_key;
    QLocalServer* m_server = nullptr;
};

} // namespace lumaro
