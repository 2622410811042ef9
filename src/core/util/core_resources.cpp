/*
 * Registers two compiled-in resource sets once, however often it is called.
 */
#include "core/util/core_resources.h"

#include <QtCore/qresource.h>

// Q_INIT_RESOURCE cannot be used inside a namespace.
static void initCoreResourcesOutsideNamespace() {
    Q_INIT_RESOURCE(lumaro_core_translations);
    Q_INIT_RESOURCE(share_web);
}

namespace lumaro {

void initCoreResources() {
    static const bool done = [] {
        initCoreResourcesOutsideNamespace();
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace lumaro
