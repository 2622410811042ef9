/*
 * Builds the shared instance on first use and marks it C++-owned, so no QML engine deletes it.
 */
#include "app/shell/shell_services.h"

#include <QJSEngine>

namespace lumaro {

ShellServices* ShellServices::instance() {
    static auto* services = new ShellServices;
    return services;
}

ShellServices* ShellServices::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

} // namespace lumaro
