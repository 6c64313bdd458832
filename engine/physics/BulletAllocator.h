#pragma once

#include <cstdint>

namespace Engine {

// Bullet allocates and frees small blocks whenever a volume enters or leaves
// the simulation (broadphase nodes, pairs, manifolds). This allocator keeps
// freed blocks in per-size free lists and hands them out again, so a warm
// simulation makes no heap allocation. Single-threaded, like the game.
class BulletAllocator {
public:
    // Installs it as Bullet's allocator; idempotent. Must run before any
    // Bullet object exists.
    static void Install();
    // Blocks taken from the heap so far (free-list reuse does not count).
    static std::uint64_t HeapAllocations();
};

} // namespace Engine
