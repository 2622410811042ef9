/*
 * Raises two glibc malloc thresholds once per process; in builds without glibc the function body
 * is empty.
 */
#include "core/net/allocator_tuning.h"

#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumaro {

void tuneAllocatorForTransfers() {
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
    });
#endif
}

} // namespace lumaro
