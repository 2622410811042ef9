#include "app/app_state.h"
#include "app/platform/single_instance.h"
#include "app/router/app_router.h"
#include "app/shell/window_close_controller.h"
#include "app/startup.h"
#include "core/platform/descriptor_limit.h"
#include "core/platform/signal_watcher.h"

#include <cstdlib>
#include <QApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LumaroPlugin)

int main(int argc, char* argv[]) {
    // The receive server sizes its connection budgets from what the system allows.
    lumaro::platform::raiseDescriptorLimit();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumaro"));
    QApplication::setOrganizationName(QStringLiteral("Lumaro"));
    QApplication::setApplicationVersion(QStringLiteral(LUMARO_VERSION));
    // Closing the window is decided by the close flow, and the tray keeps the process alive.
    QApplication::setQuitOnLastWindowClosed(false);
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    // "--route /settings" opens that route instead of the splash (the platform's initial route).
    const QStringList args = QApplication::arguments();
    const qsizetype routeArg = args.indexOf(QStringLiteral("--route"));
    if (routeArg >= 0 && routeArg + 1 < args.size())
        lumaro::AppRouter::setPlatformRoute(args.at(routeArg + 1));

    // Other arguments name files or folders to send.
    QStringList paths;
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--route")) {
            ++i;
            continue;
        }
        if (!args[i].startsWith(QLatin1String("-"))) paths << args[i];
    }

    // A copy already running takes the paths and comes to the front; this one leaves.
    lumaro::SingleInstance single(lumaro::SingleInstance::defaultKey());
    if (single.handOff(paths)) return 0;
    single.listen();
    QObject::connect(&single, &lumaro::SingleInstance::activated, &app, [](const QStringList& handed) {
        if (lumaro::AppState* state = lumaro::AppState::global())
            lumaro::SingleInstance::selectPaths(*state, handed);
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            if (!qobject_cast<QQuickWindow*>(w)) continue;
            if (w->windowStates() & Qt::WindowMinimized)
                w->setWindowStates(w->windowStates() & ~Qt::WindowMinimized);
            w->show();
            w->raise();
            w->requestActivate();
        }
    });

    lumaro::Startup startup;
    startup.setInitialSelection(paths);
    startup.run();

    // Logout, `kill` and Ctrl-C end the app the way its own Quit does, so that everything
    // pending is written; a second request while that runs ends it at once.
    lumaro::SignalWatcher endRequests;
    QObject::connect(&endRequests, &lumaro::SignalWatcher::received, &app, [](int signalNumber, int count) {
        if (count > 1) std::_Exit(128 + signalNumber);
        lumaro::WindowCloseController::instance()->quit();
    });
    return app.exec();
}
