#include "engine/physics/BulletAllocator.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace Engine {

namespace {

constexpr std::size_t kHeader = 16; // keeps the block 16-byte aligned
constexpr int kClasses = 10;        // 32 bytes ... 16 KiB
constexpr int kLarge = -1;

struct FreeBlock {
    FreeBlock *next;
};

FreeBlock *g_free[kClasses] = {};
std::uint64_t g_heapAllocations = 0;
bool g_installed = false;

int ClassOf(std::size_t total) {
    std::size_t size = 32;
    for (int c = 0; c < kClasses; ++c, size <<= 1)
        if (total <= size) return c;
    return kLarge;
}

void *Allocate(std::size_t size) {
    const std::size_t total = size + kHeader;
    const int c = ClassOf(total);
    unsigned char *block;
    if (c != kLarge && g_free[c]) {
        block = reinterpret_cast<unsigned char *>(g_free[c]);
        g_free[c] = g_free[c]->next;
    } else {
        const std::size_t bytes = c == kLarge ? total : (std::size_t{32} << c);
        block = static_cast<unsigned char *>(std::malloc(bytes));
        if (!block) throw std::bad_alloc();
        ++g_heapAllocations;
    }
    *reinterpret_cast<int *>(block) = c;
    return block + kHeader;
}

void Free(void *pointer) {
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
}

// Installed before main: every Bullet block must come from one allocator.
struct InstallAtStart {
    InstallAtStart() { BulletAllocator::Install(); }
} g_installAtStart;

} // namespace

void BulletAllocator::Install() {
    if (g_installed) return;
    g_installed = true;
    btAlignedAllocSetCustom(Allocate, Free);
}

std::uint64_t BulletAllocator::HeapAllocations() { return g_heapAllocations; }

} // namespace Engine
