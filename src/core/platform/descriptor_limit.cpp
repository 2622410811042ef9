#include "core/platform/descriptor_limit.h"

#include <climits>
#include <QtGlobal>

#if defined(Q_OS_WIN)
namespace lumaro::platform {

// Windows counts sockets against no per-process descriptor limit; this is what the budgets are
// sized for there.
constexpr int kWindowsSockets = 16384;

int raiseDescriptorLimit() {
    return kWindowsSockets;
}

int descriptorLimit() {
    return kWindowsSockets;
}

} // namespace lumaro::platform
#else
#include <sys/resource.h>

namespace lumaro::platform {

namespace {

int clampToInt(rlim_t value) {
    return value == RLIM_INFINITY || value > rlim_t(INT_MAX) ? INT_MAX : int(value);
}

} // namespace

int raiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return descriptorLimit();
    if (limit.rlim_cur != limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        // Some systems refuse an unlimited soft limit for descriptors: stay where we were then.
        if (setrlimit(RLIMIT_NOFILE, &raised) != 0) return clampToInt(limit.rlim_cur);
    }
    return descriptorLimit();
}

int descriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
    return clampToInt(limit.rlim_cur);
}

} // namespace lumaro::platform
#endif
