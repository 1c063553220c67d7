#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstdint>

namespace engine {

void DrawList::Clear() {
    m_Items.clear();
    m_Effects.clear();
    m_NextSequence = 0;
}

int DrawList::Add(DrawItem item) {
    item.sequence = m_NextSequence++;
    if (item.group < 0) item.group = item.sequence;
    m_Items.push_back(item);
    return item.sequence;
}

void DrawList::Sort() {
    // Sorts small keys instead of whole items, then copies the items once into the other
    // buffer. std::sort needs no buffer of its own, and the sequence number makes the
    // order total, so the result is the same as a stable sort.
    m_Keys.clear();
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        const DrawItem& item = m_Items[i];
        // Camera rank (overlay last), sorting layer and order in layer, in one number.
        const std::uint64_t rank = item.cameraRank == kOverlayRank ? 0xFFFF : static_cast<std::uint64_t>(item.cameraRank & 0x7FFF);
        const std::uint64_t layer = static_cast<std::uint64_t>(item.layer & 0xFFFF);
        const std::uint64_t order = static_cast<std::uint32_t>(item.order) ^ 0x80000000u;
        m_Keys.push_back({(rank << 48) | (layer << 32) | order, item.depth, item.group, item.sequence, static_cast<int>(i)});
    }
    std::sort(m_Keys.begin(), m_Keys.end(), [](const SortKey& a, const SortKey& b) {
        if (a.primary != b.primary) return a.primary < b.primary;
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.group != b.group) return a.group < b.group;
        return a.sequence < b.sequence;
    });
    m_Sorted.clear();
    for (const SortKey& key : m_Keys) m_Sorted.push_back(m_Items[static_cast<std::size_t>(key.index)]);
    m_Items.swap(m_Sorted);
}

const DrawItem* DrawList::FindBySource(int instanceId) const {
    const int index = IndexOfSource(instanceId);
    return index < 0 ? nullptr : &m_Items[static_cast<std::size_t>(index)];
}

int DrawList::IndexOfSource(int instanceId) const {
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        if (m_Items[i].sourceId == instanceId) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
