#include "platform/Memory.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/Threads.h"

#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25  // Linux 6.1 and later.
#endif

namespace Platform {
namespace {

/// Above the buffers that decoding a video picture takes and gives back each time, below an atlas page.
constexpr int OwnMappingFrom = 1 << 20;
/// Free memory at the top of the heap is kept up to this much, so that such buffers need not be mapped anew.
constexpr int KeptAtTheTop = 8 << 20;

constexpr std::uintptr_t LargePage = 2 << 20;
/// Of a stretch's small pages, at least this many in a hundred are in use for it to be packed: the rest is what packing
/// adds to the memory in use.
constexpr size_t InUseOfAHundred = 90;

struct Range {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};

/// The heap's line of /proc/self/maps: "begin-end perms offset device inode [heap]", in hexadecimal.
Range FindHeap() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (!line.ends_with("[heap]")) continue;
        Range heap;
        const char* const last = line.data() + line.size();
        const auto [dash, failed] = std::from_chars(line.data(), last, heap.begin, 16);
        if (failed != std::errc() || dash == last || *dash != '-') return {};
        if (std::from_chars(dash + 1, last, heap.end, 16).ec != std::errc()) return {};
        return heap;
    }
    return {};
}

}  // namespace

void ReturnLargeBlocksWhenFreed() {
    mallopt(M_MMAP_THRESHOLD, OwnMappingFrom);
    mallopt(M_TRIM_THRESHOLD, KeptAtTheTop);
}

void HeapPacker::PackAside() {
    if (_packing.exchange(true)) return;
    if (_thread.joinable()) _thread.join();
    try {
        _thread = std::jthread([this] {
            MakeBackgroundThread("heap packer");
            Pack();
            _packing = false;
        });
    } catch (const std::system_error&) {
        _packing = false;  // No thread to spare: the heap stays as it is until the next packing.
    }
}

size_t HeapPacker::Pack() {
    const Range heap = FindHeap();
    const auto smallPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    if (smallPage == 0 || LargePage % smallPage != 0) return 0;
    std::array<unsigned char, LargePage / 4096> inUse{};
    const size_t pages = LargePage / smallPage;
    if (pages > inUse.size()) return 0;

    size_t packed = 0;
    for (std::uintptr_t stretch = (heap.begin + LargePage - 1) & ~(LargePage - 1); stretch + LargePage <= heap.end;
         stretch += LargePage) {
        void* const at = reinterpret_cast<void*>(stretch);  // NOLINT(performance-no-int-to-ptr): an address read above
        if (mincore(at, LargePage, inUse.data()) != 0) continue;
        size_t used = 0;
        for (size_t page = 0; page < pages; ++page) used += inUse[page] & 1U;
        if (used * 100 < pages * InUseOfAHundred) continue;
        if (madvise(at, LargePage, MADV_COLLAPSE) == 0) ++packed;
    }
    return packed;
}

}  // namespace Platform
