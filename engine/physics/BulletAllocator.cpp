#include "engine/physics/BulletAllocator.h"

#include <LinearMath/btAlignedAllocator.h>
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace Engine {

namespace {

constexpr std::size_t kHeader = 16; // keeps the block 16-byte aligned
constexpr int kClasses = 19;        // 32 bytes ... 8 MiB
constexpr int kSmallClasses = 10;   // up to 16 KiB: nodes, pairs, manifolds
constexpr int kLarge = -1;
// Blocks carved at least when a class runs dry. Above 16 KiB the blocks are
// Bullet's growing arrays, which hold their old and new block while they move.
constexpr std::size_t kMinimumSmallChunk = 16;
constexpr std::size_t kMinimumLargeChunk = 2;

struct FreeBlock {
    FreeBlock *next;
};

FreeBlock *g_free[kClasses] = {};
std::size_t g_inUse[kClasses] = {}; // blocks handed out and not yet freed
std::size_t g_peak[kClasses] = {};  // most blocks out at once
std::size_t g_freeCount[kClasses] = {};
std::uint64_t g_heapAllocations = 0;
bool g_installed = false;

int ClassOf(std::size_t total) {
    std::size_t size = 32;
    for (int c = 0; c < kClasses; ++c, size <<= 1)
        if (total <= size) return c;
    return kLarge;
}

std::size_t BlockBytes(int c) { return std::size_t{32} << c; }

// Carves one heap chunk into free blocks of class c. Growing by what is out
// doubles the class each time, so a crowd of new proxies and pairs costs a
// few allocations, not one per block.
void Carve(int c, std::size_t count) {
    const std::size_t bytes = BlockBytes(c);
    auto *chunk = static_cast<unsigned char *>(std::malloc(count * bytes));
    if (!chunk) throw std::bad_alloc();
    ++g_heapAllocations;
    for (std::size_t i = count; i-- > 0;) { // lowest address handed out first
        auto *block = reinterpret_cast<FreeBlock *>(chunk + i * bytes);
        block->next = g_free[c];
        g_free[c] = block;
    }
    g_freeCount[c] += count;
}

void Refill(int c) { Carve(c, std::max(g_inUse[c], c < kSmallClasses ? kMinimumSmallChunk : kMinimumLargeChunk)); }

// Installed before main: every Bullet block must come from one allocator.
struct InstallAtStart {
    InstallAtStart() { BulletAllocator::Install(); }
} g_installAtStart;

} // namespace

void *BulletAllocator::Allocate(std::size_t size) {
    const std::size_t total = size + kHeader;
    const int c = ClassOf(total);
    unsigned char *block;
    if (c == kLarge) {
        block = static_cast<unsigned char *>(std::malloc(total));
        if (!block) throw std::bad_alloc();
        ++g_heapAllocations;
    } else {
        if (!g_free[c]) Refill(c);
        block = reinterpret_cast<unsigned char *>(g_free[c]);
        g_free[c] = g_free[c]->next;
        --g_freeCount[c];
        g_peak[c] = std::max(g_peak[c], ++g_inUse[c]);
    }
    *reinterpret_cast<int *>(block) = c;
    return block + kHeader;
}

void BulletAllocator::Free(void *pointer) {
    if (!pointer) return;
    unsigned char *block = static_cast<unsigned char *>(pointer) - kHeader;
    const int c = *reinterpret_cast<int *>(block);
    if (c == kLarge) {
        std::free(block);
        return;
    }
    auto *free = reinterpret_cast<FreeBlock *>(block);
    free->next = g_free[c];
    g_free[c] = free;
    ++g_freeCount[c];
    --g_inUse[c];
}

void BulletAllocator::Install() {
    if (g_installed) return;
    g_installed = true;
    btAlignedAllocSetCustom(Allocate, Free);
}

void BulletAllocator::TopUp() {
    for (int c = 0; c < kClasses; ++c) {
        if (g_peak[c] == 0) continue;
        // room for the last peak and half as much again, as the pools keep
        const std::size_t target =
            g_peak[c] + g_peak[c] / 2 + (c < kSmallClasses ? kMinimumSmallChunk : kMinimumLargeChunk);
        const std::size_t available = g_inUse[c] + g_freeCount[c];
        if (available < target) Carve(c, target - available);
    }
}

std::uint64_t BulletAllocator::HeapAllocations() { return g_heapAllocations; }

} // namespace Engine
