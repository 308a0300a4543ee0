#include "desktop/launch/allocator.h"

#include <malloc.h>

namespace desktop {

void TuneAllocator() {
#ifdef __GLIBC__
    // Pictures are decoded on several threads, and each thread's own arena would keep the room that they took.
    mallopt(M_ARENA_MAX, 1);
    // Each client's textures reuse the memory of the last one's, which is much quicker than fresh pages.
    constexpr int kLargestBlockInHeap = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestBlockInHeap);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestBlockInHeap);
#endif
}

void ReleaseFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace desktop
