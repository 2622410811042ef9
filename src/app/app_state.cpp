/*
 * Wires the application's long-lived objects together as they are first asked for. A getter fills
 * its null member pointer, makes this container the QObject parent and hands back the same object
 * afterwards. Getters call one another, so one read can build a chain: the router pulls in the
 * sign-in state, which pulls in the API client. Where a LAN service was passed in, it replaces the
 * process-wide instance. A file-level pointer, set through setGlobal(), is how QML and the cloud
 * screens find the container. Nothing here locks, so the getters belong on one thread.
 */
#include "app/app_state.h"

#include "app/cloud/recipient_screen_model.h"
#include "app/router/app_router.h"
#include "core/cloud/google_oauth_sign_in.h"
#include "core/discovery/win_discovery_service.h"
#include "core/identity/device_name_utils.h"
#include "core/receive/win_local_server_service.h"
#include "core/send/win_file_transfer_service.h"
#include "core/send/win_transfer_request_service.h"
#include "core/storage/preference_store.h"
#include "core/storage/secure_store.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QPalette>

namespace lumaro {

namespace {
AppState* g_state = nullptr;
}

// The empty Services leaves the four pointers null, so the LAN getters fall back to the
// process-wide instances.
AppState::AppState(PreferenceStore& store, QObject* parent) : AppState(store, Services{}, parent) {}

AppState::AppState(PreferenceStore& store, Services services, QObject* parent)
    : QObject(parent), m_store(store), m_services(services) {
    // The cloud screens take the services of the container in place when they open.
    RecipientScreenModel::setServices([]() -> std::optional<RecipientScreenServices> {
        // Looked up at call time instead of capturing this: the installed function outlives the
        // container and must then find no container, or the newer one. Returning nullopt keeps the
        // screen from starting a session.
        AppState* state = AppState::global();
        if (!state) return std::nullopt;
        RecipientScreenServices services;
        services.api = state->apiService();
        services.downloads = state->downloadService();
        services.download = state->download();
        services.store = &state->store();
        services.history = state->history();
        return services;
    });
}

// Used by both winDiscovery() and rescanDevices(), so a rescan acts on the same service the
// notifier was built on.
WinDiscoveryService& AppState::discoveryService() {
    return m_services.discovery ? *m_services.discovery : WinDiscoveryService::instance();
}

// Clears the pointer only if it still names this object, so destroying an old container does not
// unset its successor. The QObject children are deleted after this body, when global() no longer
// returns this container.
AppState::~AppState() {
    if (g_state == this) g_state = nullptr;
}

AppState* AppState::global() {
    return g_state;
}
// Takes no ownership: a container that was set before is neither deleted nor told.
void AppState::setGlobal(AppState* state) {
    g_state = state;
}

AppState* AppState::create(QQmlEngine*, QJSEngine*) {
    // The assertion vanishes in release builds, so setGlobal() has to run before QML first touches
    // the singleton.
    Q_ASSERT(g_state);
    // Without C++ ownership the QML engine could delete a container that C++ code owns.
    QJSEngine::setObjectOwnership(g_state, QJSEngine::CppOwnership);
    return g_state;
}

AppRouter* AppState::router() {
    if (!m_router) {
        m_router = new AppRouter(this);
        // Every change of the sign-in state re-runs the redirects.
        connect(auth(), &AuthNotifier::stateChanged, m_router,
                [this] { m_router->setInitializing(m_auth->isInitializing()); });
        // The signal reports later changes only, so the current value is pushed once by hand;
        // otherwise a sign-in state that had already settled would not reach the router.
        m_router->setInitializing(auth()->isInitializing());
    }
    return m_router;
}

ApiService* AppState::apiService() {
    if (!m_api) m_api = new ApiService(SecureStore::instance(), ApiService::defaultClientOptions(), this);
    return m_api;
}

AuthNotifier* AppState::auth() {
    if (!m_auth) {
        GoogleOAuthOptions options;
        options.openBrowser = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
        auto* google = new GoogleOAuthSignIn(SecureStore::instance(), options, this);
        AuthSources sources;
        // Both sources are functions, so the preferences and the history are not built here but
        // when the notifier asks, and the hide setting is read afresh on each call.
        sources.hideHistory = [this] { return securityPrefs()->state().hideHistory; };
        sources.history = [this] { return history(); };
        m_auth = new AuthNotifier(*apiService(), google, sources, this);
    }
    return m_auth;
}

SessionExpiryBanner* AppState::sessionBanner() {
    if (!m_sessionBanner) m_sessionBanner = new SessionExpiryBanner(auth(), {}, this);
    return m_sessionBanner;
}

HistoryNotifier* AppState::history() {
    if (!m_history)
        m_history =
            new HistoryNotifier(SecureStore::instance(), m_store, HistoryNotifier::kSaveDelayMs, this);
    return m_history;
}

DownloadService* AppState::downloadService() {
    if (!m_downloadService) {
        // auth() is resolved inside the callback, so building the download service does not build
        // the sign-in state.
        DownloadServiceOptions options;
        // A confirmed download changes the account's counts.
        options.refreshProfile = [this] { auth()->refreshProfile(); };
        m_downloadService = new DownloadService(apiService(), options, this);
    }
    return m_downloadService;
}
// lazy() appends this container as the last constructor argument, after the registrar, to serve as
// the parent.
GeneralPrefsNotifier* AppState::generalPrefs() {
    return lazy(m_generalPrefs, m_store, GeneralPrefsNotifier::StartupRegistrar{});
}
TransferPrefsNotifier* AppState::transferPrefs() {
    return lazy(m_transferPrefs, m_store);
}
SecurityPrefsNotifier* AppState::securityPrefs() {
    return lazy(m_securityPrefs, m_store);
}
NotificationPrefsNotifier* AppState::notificationPrefs() {
    return lazy(m_notificationPrefs, m_store);
}
ExperiencePrefsNotifier* AppState::experiencePrefs() {
    return lazy(m_experiencePrefs, m_store);
}
ThemeModeNotifier* AppState::themeMode() {
    // The null check also guards the connect: made on every read, it would pile up connections and
    // emit themeChanged several times per change. The accent, density and reduced-motion getters
    // follow the same pattern.
    if (!m_themeMode) {
        lazy(m_themeMode, m_store);
        connect(m_themeMode, &ThemeModeNotifier::stateChanged, this, &AppState::themeChanged);
    }
    return m_themeMode;
}
AccentColorNotifier* AppState::accentColor() {
    if (!m_accentColor) {
        lazy(m_accentColor, m_store);
        connect(m_accentColor, &AccentColorNotifier::stateChanged, this, &AppState::themeChanged);
    }
    return m_accentColor;
}

// Computed anew on each read. Reading it also creates the accent, mode and density holders and
// with them the connections that emit themeChanged, so a binding on the theme hears of later
// changes.
ThemeData AppState::theme() {
    const QColor accent = QColor::fromRgba(accentColor()->color());
    // Anything but Light starts as dark. In System mode the window colour decides on a 0 to 255
    // scale: lightness 240 gives light, 32 gives dark. Without a GUI application there is no
    // palette to ask and System stays dark.
    bool dark = themeMode()->state() != ThemeModeNotifier::Light;
    if (themeMode()->state() == ThemeModeNotifier::System && qobject_cast<QGuiApplication*>(qApp))
        dark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    const VisualDensity d = density()->visualDensity();
    return withDensity(dark ? appTheme(accent) : appThemeLight(accent), d.horizontal, d.vertical);
}
DensityNotifier* AppState::density() {
    if (!m_density) {
        lazy(m_density, m_store);
        connect(m_density, &DensityNotifier::stateChanged, this, &AppState::themeChanged);
    }
    return m_density;
}
ReduceMotionNotifier* AppState::reduceMotion() {
    if (!m_reduceMotion) {
        lazy(m_reduceMotion, m_store);
        connect(m_reduceMotion, &ReduceMotionNotifier::stateChanged, this, &AppState::reduceMotionOnChanged);
    }
    return m_reduceMotion;
}
LanguageNotifier* AppState::language() {
    return lazy(m_language, m_store);
}
WinDeviceNameNotifier* AppState::deviceName() {
    return lazy(m_deviceName, m_store);
}

WinDiscoveryNotifier* AppState::winDiscovery() {
    if (!m_winDiscovery) {
        m_winDiscovery = new WinDiscoveryNotifier(discoveryService(), this);
        // A chosen peer that left the list (expired, or a rescan) is no longer chosen.
        connect(m_winDiscovery, &WinDiscoveryNotifier::stateChanged, this,
                [this] { winSelectedDevice()->clearIfMissing(m_winDiscovery->devices()); });
        // Handed over after the connect, so a state change this call may trigger already reaches
        // the handler above.
        m_winDiscovery->setManualDevices(manualDevices());
    }
    return m_winDiscovery;
}

WinRequestNotifier* AppState::winRequest() {
    if (!m_winRequest)
        m_winRequest = new WinRequestNotifier(
            m_services.requests ? *m_services.requests : WinTransferRequestService::instance(), this);
    return m_winRequest;
}

WinUploadNotifier* AppState::winUpload() {
    if (!m_winUpload)
        m_winUpload = new WinUploadNotifier(
            m_services.uploads ? *m_services.uploads : WinFileTransferService::instance(), this);
    return m_winUpload;
}

LinkSharePanel* AppState::linkShare() {
    if (!m_linkShare) {
        // The same choice as in winReceive(), so link sharing and receiving work on one server.
        ReceiveServerBase& server =
            m_services.server ? *m_services.server : WinLocalServerService::instance();
        // The name and the selection are passed as functions, so a rename or a new selection
        // counts at the moment the panel asks.
        m_linkShare = LinkSharePanel::forServer(
            server, [this] { return deviceName()->name(); },
            [this](QString* error) {
                return LinkSharePanel::shareOf(winSelection()->state().selectionOrEmpty(), error);
            },
            this);
    }
    return m_linkShare;
}

WinReceiveNotifier* AppState::winReceive() {
    if (!m_winReceive) {
        m_winReceive = new WinReceiveNotifier(
            m_services.server ? *m_services.server : WinLocalServerService::instance(), this);
        // Every completed receive is recorded, whatever window shows it or not.
        m_winReceive->setRecorder(recorder());
    }
    return m_winReceive;
}

void AppState::rescanDevices() {
    // Called for its side effect: the notifier has to exist before the refresh, or nothing here
    // would follow the new results.
    winDiscovery();
    discoveryService().refresh();
}

// Only emits; with no view connected the message is lost.
void AppState::showLmSnackBar(const QString& message, const QString& actionLabel, int durationMs) {
    Q_EMIT lmSnackBarRequested(message, actionLabel, durationMs);
}

} // namespace lumaro
