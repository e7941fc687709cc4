#pragma once

namespace Platform {

/// Has the allocator hand each large block back to the system as soon as it is freed. By itself it raises the size of
/// block that it maps on its own to the largest freed so far, and so lets decoded pictures of up to that size settle
/// into a heap that seldom shrinks. Call it before the first picture is decoded.
void ReturnLargeBlocksWhenFreed();

}  // namespace Platform
