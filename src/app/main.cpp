#include "startup.h"

#include <QApplication>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LumaroPlugin)

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumaro"));
    QApplication::setOrganizationName(QStringLiteral("Lumaro"));
    QApplication::setApplicationVersion(QStringLiteral(LUMARO_VERSION));
    // Closing the window is decided by the close flow, and the tray keeps the process alive.
    QApplication::setQuitOnLastWindowClosed(false);
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    lumaro::Startup startup;
    startup.run();
    return app.exec();
}
