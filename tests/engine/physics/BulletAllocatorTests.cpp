#include "engine/physics/BulletAllocator.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

using Engine::BulletAllocator;

namespace {

struct SizeCase {
    std::size_t bytes;
    const char *meaning;
};

const SizeCase kSizeCases[] = {
    {8, "smallest class"},
    {200, "a broadphase pair's class"},
    {700, "a contact manifold's class"},
    {16000, "largest class"},
};

// Every block filled with its own byte: an overlap of two blocks shows as a
// byte that is not its block's.
void ExpectDistinctAlignedBlocks(const std::vector<void *> &blocks, std::size_t bytes) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[i]) % 16, 0u);
        std::memset(blocks[i], static_cast<int>(i & 0xff), bytes);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto *p = static_cast<const unsigned char *>(blocks[i]);
        for (std::size_t b = 0; b < bytes; ++b)
            if (p[b] != static_cast<unsigned char>(i & 0xff)) {
                ADD_FAILURE() << "block " << i << " was overwritten at byte " << b;
                return;
            }
    }
}

} // namespace

TEST(BulletAllocator, ADrySizeClassGrowsByChunksAndFreedBlocksAreReusedWithoutTheHeap) {
    constexpr std::size_t kBlocks = 300;
    for (const SizeCase &c : kSizeCases) {
        SCOPED_TRACE(c.meaning);
        std::vector<void *> blocks;
        const std::uint64_t before = BulletAllocator::HeapAllocations();
        for (std::size_t i = 0; i < kBlocks; ++i) blocks.push_back(BulletAllocator::Allocate(c.bytes));
        // chunks of 16, 16, 32, 64, 128, 256 at most: the class doubles
        EXPECT_LE(BulletAllocator::HeapAllocations() - before, 6u);
        ExpectDistinctAlignedBlocks(blocks, c.bytes);

        for (void *block : blocks) BulletAllocator::Free(block);
        const std::uint64_t warm = BulletAllocator::HeapAllocations();
        for (void *&block : blocks) block = BulletAllocator::Allocate(c.bytes);
        EXPECT_EQ(BulletAllocator::HeapAllocations(), warm) << "the same peak again is served from the free list";
        ExpectDistinctAlignedBlocks(blocks, c.bytes);
        for (void *block : blocks) BulletAllocator::Free(block);
    }
}

TEST(BulletAllocator, BlocksAboveTheLargestClassComeFromTheHeapEachTime) {
    const std::uint64_t before = BulletAllocator::HeapAllocations();
    void *large = BulletAllocator::Allocate(20000);
    ExpectDistinctAlignedBlocks({large}, 20000);
    BulletAllocator::Free(large);
    BulletAllocator::Free(BulletAllocator::Allocate(20000));
    EXPECT_EQ(BulletAllocator::HeapAllocations() - before, 2u) << "not kept: Bullet's growing arrays are rare";
}
