#pragma once

#include <atomic>
#include <cstddef>
#include <thread>

namespace Platform {

/// Has the allocator hand each large block back to the system as soon as it is freed. By itself it raises the size of
/// block that it maps on its own to the largest freed so far, and so lets decoded pictures of up to that size settle
/// into a heap that seldom shrinks. Call it before the first picture is decoded.
void ReturnLargeBlocksWhenFreed();

/// Has the system back each stretch of the heap that is nearly all in use with one large page (2 MiB) instead of 512
/// small ones. The objects that a frame visits lie spread over the heap, and with small pages the processor has to look
/// up where each page is far more often than it can remember. A stretch that is mostly unused is left as it is, since a
/// large page would take memory for all of it. Where the system cannot (before Linux 6.1), nothing changes.
class HeapPacker {
public:
    HeapPacker() = default;
    HeapPacker(const HeapPacker&) = delete;
    HeapPacker& operator=(const HeapPacker&) = delete;

    /// Packs the heap as it is now on a thread of its own, unless a packing is still under way or no thread can be had.
    void PackAside();

    /// Packs on the calling thread. The number of stretches that are now backed by large pages.
    static size_t Pack();

private:
    std::atomic<bool> _packing = false;
    std::jthread _thread;
};

}  // namespace Platform
