#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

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

bool DrawList::DrawsBefore(const SortKey& a, const SortKey& b) {
    if (a.primary != b.primary) return a.primary < b.primary;
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.group != b.group) return a.group < b.group;
    return a.sequence < b.sequence;
}

void DrawList::Sort() {
    // Sorts small keys instead of whole items, then copies the items once into the other
    // buffer.
    m_Keys.clear();
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        const DrawItem& item = m_Items[i];
        // Camera rank (overlay last), sorting layer and order in layer, in one number.
        const std::uint64_t rank = item.cameraRank == kOverlayRank ? 0xFFFF : static_cast<std::uint64_t>(item.cameraRank & 0x7FFF);
        const std::uint64_t layer = static_cast<std::uint64_t>(item.layer & 0xFFFF);
        const std::uint64_t order = static_cast<std::uint32_t>(item.order) ^ 0x80000000u;
        m_Keys.push_back({(rank << 48) | (layer << 32) | order, item.depth, item.group, item.sequence, static_cast<int>(i)});
    }
    // The last frame's order, when it drew as many items; otherwise the emission order.
    m_Ordered.clear();
    if (m_LastOrder.size() == m_Keys.size()) {
        for (const int index : m_LastOrder) m_Ordered.push_back(m_Keys[static_cast<std::size_t>(index)]);
    } else {
        m_Ordered.assign(m_Keys.begin(), m_Keys.end());
    }
    if (!std::is_sorted(m_Ordered.begin(), m_Ordered.end(), DrawsBefore)) {
        ++m_Resorts;
        SortMoved();
    }
    m_Sorted.clear();
    m_LastOrder.clear();
    for (const SortKey& key : m_Ordered) {
        m_Sorted.push_back(m_Items[static_cast<std::size_t>(key.index)]);
        m_LastOrder.push_back(key.index);
    }
    m_Items.swap(m_Sorted);
}

void DrawList::SortMoved() {
    // A key stays where it is when it is in order with the last key kept and with the next
    // one; the others (what moved, and a neighbour where two swapped) are taken out, sorted,
    // and merged back into the kept ones, which are in order by construction.
    m_Moved.clear();
    std::size_t kept = 0;
    const std::size_t count = m_Ordered.size();
    for (std::size_t i = 0; i < count; ++i) {
        const SortKey key = m_Ordered[i];
        const bool afterKept = kept == 0 || !DrawsBefore(key, m_Ordered[kept - 1]);
        const bool beforeNext = i + 1 == count || !DrawsBefore(m_Ordered[i + 1], key);
        if (afterKept && beforeNext) m_Ordered[kept++] = key;
        else m_Moved.push_back(key);
    }
    // When much has moved (a new scene, an item more or less), one sort of everything is cheaper.
    if (m_Moved.size() * 4 > count) {
        m_Ordered.resize(kept);
        m_Ordered.insert(m_Ordered.end(), m_Moved.begin(), m_Moved.end());
        std::sort(m_Ordered.begin(), m_Ordered.end(), DrawsBefore);
        m_MovedItems += count;
        return;
    }
    std::sort(m_Moved.begin(), m_Moved.end(), DrawsBefore);
    m_Keys.clear();
    std::merge(m_Ordered.begin(), m_Ordered.begin() + static_cast<std::ptrdiff_t>(kept), m_Moved.begin(), m_Moved.end(),
               std::back_inserter(m_Keys), DrawsBefore);
    m_Ordered.swap(m_Keys);
    m_MovedItems += m_Moved.size();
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
