#pragma once

#include <QObject>
#include <QPointer>

class QQmlApplicationEngine;
class QQuickWindow;

namespace lumaro {

class AppState;

// The start-up sequence: each step runs after the previous one finished.
class Startup : public QObject {
    Q_OBJECT
public:
    explicit Startup(QObject* parent = nullptr);
    ~Startup() override;
    void run();

private:
    void afterIdentity();
    void showWindow();

    AppState* m_state = nullptr;
    QQmlApplicationEngine* m_engine = nullptr;
};

} // namespace lumaro
