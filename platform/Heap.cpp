#include "platform/Heap.h"

#include <malloc.h>

namespace wardrun {
namespace {

// Blocks this large, such as the renderer's pages of small pictures and the whole pixels of a
// backdrop, are mapped apart from the heap and given back when freed, so they leave no gaps in it.
// Mapping blocks from 1 MiB on kept 2 % less, but took three times as many fresh pages.
constexpr int kMappedBytes = 4 << 20;
// Fixing the above stops glibc from adjusting this as well; without it, the heap's top would be
// given back whenever 128 KiB of it were free, and soon taken again.
constexpr int kFreeTopBytes = 32 << 20;

}  // namespace

void keepHeapSmall() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kMappedBytes);
  mallopt(M_TRIM_THRESHOLD, kFreeTopBytes);
#endif
}

}  // namespace wardrun
