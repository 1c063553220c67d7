#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// The memory of a runner's tweens: blocks of a few sizes (in practice one per kind of
// tween), cut from chunks that never move or shrink. A frame's tweens sit side by side,
// and once the pool has grown to the most tweens alive at once, making and freeing
// tweens calls the heap no more.
// NOTE: every block must have been freed before the pool goes.
class TweenPool {
public:
    // Blocks cut from one chunk.
    static constexpr std::size_t kBlocksPerChunk = 64;

    TweenPool() = default;
    ~TweenPool();
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    // Blocks start on a cache line and take whole lines: a tween's fields that its common
    // step reads then span the fewest lines its layout allows (see Tween).
    static constexpr std::size_t kCacheLine = 64;

    // A block of at least `size` bytes, aligned for any ordinary type.
    void* Allocate(std::size_t size);
    // Gives back a block of Allocate(size).
    void Free(void* block, std::size_t size);

    std::size_t GetLiveCount() const { return m_Live; }
    std::size_t GetChunkCount() const;

private:
    // Free blocks hold the link to the next free one.
    struct FreeBlock {
        FreeBlock* next;
    };
    struct ChunkDelete {
        void operator()(std::byte* chunk) const;
    };
    using Chunk = std::unique_ptr<std::byte, ChunkDelete>;
    struct SizeClass {
        std::size_t blockSize = 0;
        FreeBlock* free = nullptr;
        std::vector<Chunk> chunks;
    };

    static std::size_t BlockSizeFor(std::size_t size);
    SizeClass& ClassFor(std::size_t size);
    static void PushFree(SizeClass& sizeClass, void* block);
    static void Grow(SizeClass& sizeClass);

    std::vector<SizeClass> m_Classes;  // few: searched in turn
    std::size_t m_Live = 0;
};

}  // namespace engine
