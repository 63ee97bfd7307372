#include "platform/memory_reuse.h"

#include <cstdlib>  // defines __GLIBC__ with the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kov {

void keep_freed_memory_for_reuse() {
#if defined(__GLIBC__)
  constexpr int kLargestHeapBlock = 32 * 1024 * 1024;  // bytes; larger ones are mapped apart
  constexpr int kKeptFreeHeap = 128 * 1024 * 1024;     // bytes of free heap kept before trimming
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeHeap);
#endif
}

}  // namespace kov
