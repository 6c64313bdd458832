/*
 * Exercises BulletAllocator through its static calls and judges it by how far the HeapAllocations
 * counter moves. Small and middle sizes are served from size classes that grow by chunks and keep
 * freed blocks, while blocks above the largest class go to the heap each time. The counter and the
 * free lists outlive a single test, so the tests compare differences instead of absolute counts.
 * Blocks are also filled and read back to show that they are aligned and do not overlap.
 */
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
    {16000, "largest class of small blocks"},
};

// Every block filled with its own byte: an overlap of two blocks shows as a
// byte that is not its block's.
void ExpectDistinctAlignedBlocks(const std::vector<void *> &blocks, std::size_t bytes) {
    // All blocks are filled before any is checked; checking each one right after its fill would
    // miss damage done by a later block.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[i]) % 16, 0u);
        std::memset(blocks[i], static_cast<int>(i & 0xff), bytes);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto *p = static_cast<const unsigned char *>(blocks[i]);
        for (std::size_t b = 0; b < bytes; ++b)
            if (p[b] != static_cast<unsigned char>(i & 0xff)) {
                ADD_FAILURE() << "block " << i << " was overwritten at byte " << b;
                // One report is enough: an overlap could otherwise add a failure for thousands of
                // bytes.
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
        // All 300 blocks stay live together, which forces the growth: the first five chunks hold
        // 16 + 16 + 32 + 64 + 128 = 256 blocks, and the sixth covers the remaining 44.
        for (std::size_t i = 0; i < kBlocks; ++i) blocks.push_back(BulletAllocator::Allocate(c.bytes));
        // chunks of 16, 16, 32, 64, 128, 256 at most: the class doubles
        EXPECT_LE(BulletAllocator::HeapAllocations() - before, 6u);
        ExpectDistinctAlignedBlocks(blocks, c.bytes);

        for (void *block : blocks) BulletAllocator::Free(block);
        const std::uint64_t warm = BulletAllocator::HeapAllocations();
        // Taken by reference so the vector holds the new pointers; the check and the frees below
        // need these, not the ones already given back.
        for (void *&block : blocks) block = BulletAllocator::Allocate(c.bytes);
        EXPECT_EQ(BulletAllocator::HeapAllocations(), warm) << "the same peak again is served from the free list";
        ExpectDistinctAlignedBlocks(blocks, c.bytes);
        for (void *block : blocks) BulletAllocator::Free(block);
    }
}

// Bullet's arrays move to an exactly sized block when they grow: the new block
// is taken before the old one is given back.
TEST(BulletAllocator, AnArrayGrowingPastSixteenKiBStepByStepReusesTheBlocksOfItsSizeClass) {
    constexpr std::size_t kFirst = 20000, kLast = 120000, kStep = 1000;
    const std::uint64_t before = BulletAllocator::HeapAllocations();
    void *array = BulletAllocator::Allocate(kFirst);
    // Sizes up to 32000 fit the 32 KiB class, 33000 to 65000 the 64 KiB class, and 66000 to 120000
    // the 128 KiB class. Old and new block are live together at each step, so within a class the
    // growth alternates between blocks already freed.
    for (std::size_t bytes = kFirst + kStep; bytes <= kLast; bytes += kStep) {
        void *moved = BulletAllocator::Allocate(bytes);
        // Writes the full requested size, so the block has to be usable to its last byte.
        std::memset(moved, 0x5a, bytes);
        BulletAllocator::Free(array);
        array = moved;
    }
    BulletAllocator::Free(array);
    // 32, 64 and 128 KiB classes: one chunk each, however many steps
    EXPECT_LE(BulletAllocator::HeapAllocations() - before, 3u);

    const std::uint64_t warm = BulletAllocator::HeapAllocations();
    array = BulletAllocator::Allocate(kFirst);
    for (std::size_t bytes = kFirst + kStep; bytes <= kLast; bytes += kStep) {
        void *moved = BulletAllocator::Allocate(bytes);
        BulletAllocator::Free(array);
        array = moved;
    }
    BulletAllocator::Free(array);
    EXPECT_EQ(BulletAllocator::HeapAllocations(), warm) << "the same growth again is served from the free lists";
}

TEST(BulletAllocator, BlocksAboveTheLargestClassComeFromTheHeapEachTime) {
    // 9 MiB, which is 9437184 bytes.
    constexpr std::size_t kHuge = 9u << 20;
    const std::uint64_t before = BulletAllocator::HeapAllocations();
    void *huge = BulletAllocator::Allocate(kHuge);
    ExpectDistinctAlignedBlocks({huge}, kHuge);
    BulletAllocator::Free(huge);
    // A second request of the same size has to raise the counter again; a kept block would leave
    // the difference at 1.
    BulletAllocator::Free(BulletAllocator::Allocate(kHuge));
    EXPECT_EQ(BulletAllocator::HeapAllocations() - before, 2u) << "given back, not kept";
}

TEST(BulletAllocator, ATopUpAtLevelLoadLeavesRoomForHalfAgainTheLastPeak) {
    // a class of its own in this binary: 3000-byte blocks
    constexpr std::size_t kBytes = 3000;
    std::vector<void *> blocks;
    // Sets the peak at 400 live blocks. Half again is 600, the number taken after the top-up.
    for (int i = 0; i < 400; ++i) blocks.push_back(BulletAllocator::Allocate(kBytes));
    for (void *block : blocks) BulletAllocator::Free(block);
    blocks.clear();

    BulletAllocator::TopUp();
    // Read after the top-up, so what the top-up itself takes from the heap is not counted against
    // play.
    const std::uint64_t loaded = BulletAllocator::HeapAllocations();
    for (int i = 0; i < 600; ++i) blocks.push_back(BulletAllocator::Allocate(kBytes));
    EXPECT_EQ(BulletAllocator::HeapAllocations(), loaded) << "a livelier match than the last takes nothing mid-play";
    ExpectDistinctAlignedBlocks(blocks, kBytes);
    for (void *block : blocks) BulletAllocator::Free(block);

    // The first call sees the peak risen from 400 to 600 and takes one more chunk; the second
    // finds no new peak. Other classes add nothing here because their peaks have not moved since
    // the earlier top-up.
    BulletAllocator::TopUp();
    BulletAllocator::TopUp();
    EXPECT_EQ(BulletAllocator::HeapAllocations(), loaded + 1) << "the new peak of 600 is topped up once, not again";
}
