#include "engine/tween/TweenPool.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cassert>
#include <new>

namespace engine {

TweenPool::~TweenPool() {
    assert(m_Live == 0 && "tweens outlived their runner's pool");
    // The chunks go back to the heap whole.
    for (SizeClass& sizeClass : m_Classes) {
        for (auto& chunk : sizeClass.chunks) ASAN_UNPOISON_MEMORY_REGION(chunk.get(), sizeClass.blockSize * kBlocksPerChunk);
    }
}

void TweenPool::ChunkDelete::operator()(std::byte* chunk) const {
    ::operator delete(chunk, std::align_val_t{kCacheLine});
}

std::size_t TweenPool::BlockSizeFor(std::size_t size) {
    return (std::max(size, sizeof(FreeBlock)) + kCacheLine - 1) / kCacheLine * kCacheLine;
}

TweenPool::SizeClass& TweenPool::ClassFor(std::size_t size) {
    const std::size_t blockSize = BlockSizeFor(size);
    for (SizeClass& sizeClass : m_Classes) {
        if (sizeClass.blockSize == blockSize) return sizeClass;
    }
    SizeClass& added = m_Classes.emplace_back();
    added.blockSize = blockSize;
    return added;
}

// Free blocks are poisoned in AddressSanitizer builds (no-ops otherwise), so that a tween
// used after it was freed is still reported although its memory stays in the pool.
void TweenPool::PushFree(SizeClass& sizeClass, void* block) {
    sizeClass.free = new (block) FreeBlock{sizeClass.free};
    ASAN_POISON_MEMORY_REGION(block, sizeClass.blockSize);
}

void TweenPool::Grow(SizeClass& sizeClass) {
    const std::size_t bytes = sizeClass.blockSize * kBlocksPerChunk;
    Chunk chunk(static_cast<std::byte*>(::operator new(bytes, std::align_val_t{kCacheLine})));
    // Linked last block first, so that blocks are handed out in address order.
    for (std::size_t i = kBlocksPerChunk; i-- > 0;) PushFree(sizeClass, chunk.get() + i * sizeClass.blockSize);
    sizeClass.chunks.push_back(std::move(chunk));
}

void* TweenPool::Allocate(std::size_t size) {
    SizeClass& sizeClass = ClassFor(size);
    if (!sizeClass.free) Grow(sizeClass);
    FreeBlock* block = sizeClass.free;
    ASAN_UNPOISON_MEMORY_REGION(block, sizeClass.blockSize);
    sizeClass.free = block->next;
    ++m_Live;
    return block;
}

void TweenPool::Free(void* block, std::size_t size) {
    if (!block) return;
    PushFree(ClassFor(size), block);
    --m_Live;
}

std::size_t TweenPool::GetChunkCount() const {
    std::size_t count = 0;
    for (const SizeClass& sizeClass : m_Classes) count += sizeClass.chunks.size();
    return count;
}

}  // namespace engine
