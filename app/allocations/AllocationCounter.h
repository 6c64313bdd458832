#pragma once

#include <cstdint>

// Counts every global operator new of the process, so benchmarks can show
// that a warm path allocates nothing. Only executables link it (the game and
// the benchmarks): it replaces the global allocator.
namespace Zindar::Bench {

std::uint64_t AllocationCount();

// Allocations made while a scope is alive.
class AllocationScope {
public:
    AllocationScope() : _start(AllocationCount()) {}
    std::uint64_t Allocations() const { return AllocationCount() - _start; }

private:
    std::uint64_t _start;
};

} // namespace Zindar::Bench
