#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25
#endif

#include "platform/Memory.h"

namespace Platform {
namespace {

constexpr std::uintptr_t LargePage = 2 << 20;

/// The heap's memory in large pages, in bytes.
size_t HeapInLargePages() {
    std::ifstream smaps("/proc/self/smaps");
    bool inHeap = false;
    size_t bytes = 0;
    for (std::string line; std::getline(smaps, line);) {
        // A mapping's line begins with its address in lower-case hexadecimal, each of its figures' with a capital.
        if (line.empty()) continue;
        if (std::isupper(static_cast<unsigned char>(line[0])) == 0) {
            inHeap = line.ends_with("[heap]");
        } else if (inHeap && line.starts_with("AnonHugePages:")) {
            bytes += std::stoul(line.substr(line.find(':') + 1)) * 1024;
        }
    }
    return bytes;
}

TEST(MemoryTest, TheHeapIsPackedWhereItIsNearlyAllInUseAndKeepsWhatItHolds) {
    HeapPacker::Pack();  // What was in use before.
    const size_t before = HeapInLargePages();
    // A heap of our own making: the sanitizers' allocator leaves the program's heap to whoever extends it. The heap
    // reaches past each stretch only once that stretch is written: a system that backs whole stretches with large pages
    // as they are first written would otherwise leave nothing to pack, and the sparse stretch packed as well.
    auto* const end = static_cast<unsigned char*>(sbrk(0));
    const struct Shrink {
        void* top;
        ~Shrink() { brk(top); }
    } shrink{end};
    const auto growTo = [](const unsigned char* top) {
        return reinterpret_cast<std::intptr_t>(sbrk(top - static_cast<unsigned char*>(sbrk(0)))) != -1;
    };
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t toAlignment = (LargePage - reinterpret_cast<std::uintptr_t>(end) % LargePage) % LargePage;
    unsigned char* const denseBytes = end + toAlignment;
    unsigned char* const sparseBytes = denseBytes + LargePage;
    const size_t denseLength = LargePage - page;
    ASSERT_TRUE(growTo(denseBytes + denseLength));
    for (size_t at = 0; at < denseLength; at += 64) denseBytes[at] = static_cast<unsigned char>(at / 64);
    ASSERT_TRUE(growTo(sparseBytes + LargePage / 4));
    for (size_t at = 0; at < LargePage / 4; at += page) sparseBytes[at] = 1;
    ASSERT_TRUE(growTo(sparseBytes + LargePage));

    const size_t packed = HeapPacker::Pack();
    if (packed == 0 && madvise(denseBytes, LargePage, MADV_COLLAPSE) != 0) GTEST_SKIP() << "no packing on this system";
    EXPECT_GE(packed, 1U);
    EXPECT_EQ(HeapInLargePages() - before, LargePage);
    bool kept = true;
    for (size_t at = 0; at < denseLength; at += 64) {
        kept = kept && denseBytes[at] == static_cast<unsigned char>(at / 64);
    }
    EXPECT_TRUE(kept);
}

TEST(MemoryTest, APackingAsideEndsWithItsPacker) {
    {
        HeapPacker packer;
        packer.PackAside();
        packer.PackAside();
    }
    HeapPacker().PackAside();
}

}  // namespace
}  // namespace Platform
