/*
 * Checks the pool that tweens are allocated from: blocks are aligned, do not overlap, keep their
 * address and contents while chunks are added, and are reused by size after being freed. Every
 * block is returned at the end of its test, and the live count must then be zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/tween/TweenPool.h"

using engine::TweenPool;

namespace {

// Not a multiple of 8 or 16, so packing blocks by their bare size would break the alignment the
// test asks for.
constexpr std::size_t kBlock = 100;

TEST(TweenPoolTest, BlocksAreAlignedApartAndKeepTheirContentsWhileThePoolGrows) {
    TweenPool pool;
    // One block more than three chunks hold, which forces a fourth chunk.
    const std::size_t count = 3 * TweenPool::kBlocksPerChunk + 1;
    std::vector<unsigned char*> blocks;
    for (std::size_t i = 0; i < count; ++i) {
        auto* block = static_cast<unsigned char*>(pool.Allocate(kBlock));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % TweenPool::kCacheLine, 0u) << "block " << i;
        // The remainder fits in a byte and differs between neighbouring blocks, so a write that
        // spills into the next block shows up in the later check.
        std::memset(block, static_cast<int>(i % 251), kBlock);
        blocks.push_back(block);
    }
    EXPECT_EQ(pool.GetChunkCount(), 4u);
    EXPECT_EQ(pool.GetLiveCount(), count);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char expected = static_cast<unsigned char>(i % 251);
        EXPECT_TRUE(std::all_of(blocks[i], blocks[i] + kBlock, [&](unsigned char b) { return b == expected; }))
            << "block " << i << " was written over";
    }
    // Once sorted by address, comparing neighbours is enough to prove that no two blocks overlap.
    std::vector<unsigned char*> sorted = blocks;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 1; i < sorted.size(); ++i) EXPECT_GE(static_cast<std::size_t>(sorted[i] - sorted[i - 1]), kBlock);
    for (unsigned char* block : blocks) pool.Free(block, kBlock);
    EXPECT_EQ(pool.GetLiveCount(), 0u);
}

TEST(TweenPoolTest, AFreedBlockIsHandedOutAgainAndEachSizeKeepsItsOwnBlocks) {
    TweenPool pool;
    void* small = pool.Allocate(kBlock);
    void* large = pool.Allocate(3 * kBlock);
    // The size is passed back because blocks are kept by size. The next request of the same size
    // must return this very block.
    pool.Free(small, kBlock);
    void* again = pool.Allocate(kBlock);
    EXPECT_EQ(again, small);
    // The first large block is still live, so it cannot be handed out again, and the freed small
    // block was too short to serve.
    void* secondLarge = pool.Allocate(3 * kBlock);
    EXPECT_NE(secondLarge, large);
    EXPECT_EQ(pool.GetChunkCount(), 2u) << "one chunk for each size";
    pool.Free(again, kBlock);
    pool.Free(large, 3 * kBlock);
    pool.Free(secondLarge, 3 * kBlock);
    EXPECT_EQ(pool.GetLiveCount(), 0u);
}

}  // namespace
