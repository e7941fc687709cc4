#include "platform/Memory.h"

#include <malloc.h>

namespace Platform {
namespace {

/// Above the buffers that decoding a video picture takes and gives back each time, below an atlas page.
constexpr int OwnMappingFrom = 1 << 20;
/// Free memory at the top of the heap is kept up to this much, so that such buffers need not be mapped anew.
constexpr int KeptAtTheTop = 8 << 20;

}  // namespace

void ReturnLargeBlocksWhenFreed() {
    mallopt(M_MMAP_THRESHOLD, OwnMappingFrom);
    mallopt(M_TRIM_THRESHOLD, KeptAtTheTop);
}

}  // namespace Platform
