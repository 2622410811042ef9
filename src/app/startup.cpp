#include "app/startup.h"

#include "app/app_state.h"
#include "app/platform/qt_sound_player.h"
#include "app/platform/tray_toast_presenter.h"
#include "app/send/transfer_visuals.h"
#include "app/shell/receive_availability.h"
#include "app/shell/shell_services.h"
#include "app/shell/win_tray_service.h"
#include "app/shell/window_close_controller.h"
#include "app/ui/fonts.h"
#include "core/cloud/download_watcher_service.h"
#include "core/i18n/translator_manager.h"
#include "core/identity/tls_cert_service.h"
#include "core/net/pinned_ssl_socket.h"
#include "core/notify/notification_service.h"
#include "core/notify/sound_service.h"
#include "core/notify/win_notification_sound.h"
#include "core/receive/win_local_server_service.h"
#include "core/storage/preference_store.h"
#include "core/update/win_update_service.h"
#include "core/util/core_resources.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>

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
    // The one container, reachable from code outside the view tree.
    m_state = new AppState(PreferenceStore::instance());
    AppState::setGlobal(m_state);
    // The tray menu and message boxes read in the language's direction too.
    connect(&TranslatorManager::instance(), &TranslatorManager::languageChanged, this,
            [](const QString& code) { QGuiApplication::setLayoutDirection(QLocale(code).textDirection()); });
    TranslatorManager::instance().follow(*m_state->language());
    if (!m_initialPaths.isEmpty()) {
        QList<QUrl> urls;
        for (const QString& p : m_initialPaths)
            urls << QUrl::fromLocalFile(QFileInfo(p).absoluteFilePath());
        const QVariantMap picked = TransferVisuals::classifyDrop(urls);
        const QStringList files = picked.value(QStringLiteral("files")).toStringList();
        if (!files.isEmpty()) m_state->winSelection()->addFilePaths(files);
        for (const QString& folder : picked.value(QStringLiteral("folders")).toStringList())
            m_state->winSelection()->addFolder(folder);
    }

    // Sound cues and desktop notifications.
    SoundService::instance().init();
    WinNotificationSound::instance().setPlayerFactory([] { return std::make_unique<QtSoundPlayer>(); });
    auto& notifications = NotificationService::instance();
    notifications.setPresenter(new TrayToastPresenter(this));
    notifications.setSources({[this] { return m_state->notificationPrefs()->state(); },
                              [this] { return m_state->auth()->isGuest(); },
                              m_state->notifications(),
                              {}});
    notifications.init();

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
    // Receivers can then tell this device by its connection, not by what its offers say.
    presentIdentity(TlsCertService::instance());
    connectCloud(*m_state, DownloadWatcherService::instance());
    showWindow();
}

void Startup::connectCloud(AppState& state, DownloadWatcherService& watcher) {
    watcher.setHttpClient(state.apiService()->client());
    state.auth();
    QPointer<AppState> container(&state);
    state.apiService()->setUnauthorizedCallback([container] {
        if (container) container->auth()->signOut();
    });
}

void Startup::showWindow() {
    // While the desktop shell exists this device receives, or says why it cannot.
    connect(ShellServices::instance(), &ShellServices::created, this,
            [] { ReceiveAvailability::instance()->shellCreated(); });
    connect(ShellServices::instance(), &ShellServices::disposed, this,
            [] { ReceiveAvailability::instance()->shellDisposed(); });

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
    close->setQuitHook([] {
        WinUpdateService::instance().dispose();
        WinTrayService::instance().dispose();
    });

    // Tray: shows the window or quits the same way as the close flow.
    auto& tray = WinTrayService::instance();
    tray.init();
    tray.onShow = [window] {
        window->show();
        window->raise();
        window->requestActivate();
    };
    tray.onQuit = [close] { close->quit(); };

    // A newer release is looked for now and whenever the machine comes back online.
    auto& updates = WinUpdateService::instance();
    updates.setUrlOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); });
    updates.checkForUpdate(false, {});
    updates.startConnectivityWatch();

    // Views follow a change of language at once.
    connect(&TranslatorManager::instance(), &TranslatorManager::languageChanged, m_engine,
            [engine = m_engine](const QString&) { engine->retranslate(); });
    // The stored session is read once the view tree runs; redirects wait for it.
    QMetaObject::invokeMethod(m_state->auth(), "init", Qt::QueuedConnection);
}

} // namespace lumaro
