#pragma once

#include <QObject>
#include <QPointer>

class QQmlApplicationEngine;
class QQuickWindow;

namespace lumaro {

class AppState;
class DownloadWatcherService;

// The start-up sequence: each step runs after the previous one finished.
class Startup : public QObject {
    Q_OBJECT
public:
    explicit Startup(QObject* parent = nullptr);
    ~Startup() override;
    void run();
    // Files or folders named on the command line start out selected, as if dropped on the home tab.
    void setInitialSelection(const QStringList& paths) { m_initialPaths = paths; }

    // The cloud steps of start-up: the download watcher gets the shared cloud client, the account
    // is created (still initialising), and a session found dead signs the user out.
    static void connectCloud(AppState& state, DownloadWatcherService& watcher);

private:
    void afterIdentity();
    void showWindow();

    AppState* m_state = nullptr;
    QQmlApplicationEngine* m_engine = nullptr;
    QStringList m_initialPaths;
};

} // namespace lumaro
