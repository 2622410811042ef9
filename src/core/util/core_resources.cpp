#include "core/util/core_resources.h"

#include <QtCore/qresource.h>

static void initCoreResourcesOutsideNamespace() {
    Q_INIT_RESOURCE(lumaro_core_translations);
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
