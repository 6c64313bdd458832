/*
 * Replaces the global operator new and delete with malloc and free plus an atomic count, so a test
 * can compare HeapAllocations() before and after a stretch of code. The replacements are weak
 * symbols, so a strong definition elsewhere wins at link time and the count then stays still;
 * HeapCounterWorks() makes one probe allocation to tell which case holds.
 */
#include "HeapCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> g_allocations{0};

void *CountedAllocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would read as a failure here, so a zero size asks for one
    // byte.
    if (void *p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

} // namespace

__attribute__((weak)) void *operator new(std::size_t size) { return CountedAllocate(size); }
__attribute__((weak)) void *operator new[](std::size_t size) { return CountedAllocate(size); }
__attribute__((weak)) void operator delete(void *p) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void *p) noexcept { std::free(p); }
__attribute__((weak)) void operator delete(void *p, std::size_t) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void *p, std::size_t) noexcept { std::free(p); }

namespace Engine::Testing {

std::uint64_t HeapAllocations() { return g_allocations.load(std::memory_order_relaxed); }

bool HeapCounterWorks() {
    const std::uint64_t before = HeapAllocations();
    auto *probe = new int(1);
    // keep the probe from being optimised away
    const bool counted = HeapAllocations() > before && *probe == 1;
    delete probe;
    return counted;
}

} // namespace Engine::Testing
