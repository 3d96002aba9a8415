#include "engine/core/heap.h"

#include <malloc.h>

namespace {

// Each thread that allocates while another does would get an arena of its own, and an arena keeps the memory freed
// in it: the video driver's drawing threads, one a core, and the threads that decode pages held some 4 MB that way.
// Threads here allocate seldom, so one heap costs them next to nothing.
constexpr int arenas = 1;

#ifdef __GLIBC__
// Before main, so before any thread.
const bool isShared = mallopt(M_ARENA_MAX, arenas) == 1;
#endif

} // namespace

int Heap::Arenas() {
#ifdef __GLIBC__
    return isShared ? arenas : 0;
#else
    return 0;
#endif
}
