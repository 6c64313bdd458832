#include "engine/core/WorldLocals.h"

#include <atomic>

namespace Engine {

std::size_t WorldLocals::NextSlot() {
    // slot numbers are shared by every store of every thread
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace Engine
