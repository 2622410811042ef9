#include "startup.h"

#include "app_state.h"
#include "identity/tls_cert_service.h"
#include "shell/win_tray_service.h"
#include "shell/window_close_controller.h"
#include "storage/preference_store.h"
#include "ui/fonts.h"
#include "util/core_resources.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTranslator>

namespace lumaro {

Startup::Startup(QObject* parent) : QObject(parent) {}

Startup::~Startup() {
    delete m_engine;
    AppState::setGlobal(nullptr);
    delete m_state;
}

void Startup::run() {
    loadBundledFonts();
    initCoreResources();
    auto* english = new QTranslator(this);
    if (english->load(QStringLiteral(":/i18n/lumaro_en.qm"))) QCoreApplication::installTranslator(english);
    // The one container, reachable from code outside the view tree.
    m_state = new AppState(PreferenceStore::instance());
    AppState::setGlobal(m_state);

    // Identity: on a first launch this generates a key on a worker thread; the window waits.
    auto& identity = TlsCertService::instance();
    connect(&identity, &TlsCertService::failed, this, [](const QString& error) {
        QMessageBox::critical(
            nullptr, QStringLiteral("Lumaro"),
            QStringLiteral("Lumaro could not create this device's secure identity.\n\n%1").arg(error));
        QCoreApplication::exit(1);
    });
    identity.init();
    identity.whenReady(this, [this] { afterIdentity(); });
}

void Startup::afterIdentity() {
    showWindow();
}

void Startup::showWindow() {
    m_engine = new QQmlApplicationEngine(this);
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_engine->load(QUrl(QStringLiteral("qrc:/Lumaro/qml/Main.qml")));
    if (m_engine->rootObjects().isEmpty()) {
        QCoreApplication::exit(1);
        return;
    }
    auto* window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
    if (!window) return;
    if (QScreen* screen = window->screen()) {
        const QRect area = screen->availableGeometry();
        window->setPosition(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
    window->show();
    window->raise();
    window->requestActivate();

    auto* close = WindowCloseController::instance();
    close->setWindow(window);
    close->setPrefs(m_state->generalPrefs());
    close->setQuitHook([] { WinTrayService::instance().dispose(); });

    // Tray: shows the window or quits the same way as the close flow.
    auto& tray = WinTrayService::instance();
    tray.init();
    tray.onShow = [window] {
        window->show();
        window->raise();
        window->requestActivate();
    };
    tray.onQuit = [close] { close->quit(); };
    // The stored session is read once the view tree runs; redirects wait for it.
    QMetaObject::invokeMethod(m_state->auth(), "init", Qt::QueuedConnection);
}

} // namespace lumaro
