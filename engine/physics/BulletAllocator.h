#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

// Bullet allocates and frees small blocks whenever a volume enters or leaves
// the simulation (broadphase nodes, pairs, manifolds), and moves its arrays
// (solver bodies, contacts) to bigger blocks when a step needs more. This
// allocator keeps freed blocks in free lists per power-of-two size and hands
// them out again, so a warm simulation makes no heap allocation. A size class
// that runs dry grows by a chunk as large as what it has out, so a later,
// higher peak is served from memory taken earlier. Single-threaded, like the
// game.
class BulletAllocator {
public:
    // Installs it as Bullet's allocator; idempotent. Must run before any
    // Bullet object exists.
    static void Install();
    // Heap allocations made so far: a chunk of blocks counts once, free-list
    // reuse not at all.
    static std::uint64_t HeapAllocations();
    // Makes every size class hold its peak of blocks out at once and half as
    // much again, so a livelier match than the last one still takes none
    // from the heap mid-play. Called when a level loads, not during play.
    static void TopUp();

    // The two functions Bullet is given. Blocks are 16-byte aligned; blocks
    // above 8 MiB come from the heap one by one and go back to it.
    static void *Allocate(std::size_t size);
    static void Free(void *pointer);
};

} // namespace Engine
