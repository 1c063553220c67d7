#include "engine/render/DrawList.h"

#include <algorithm>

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
    // std::sort needs no buffer; the sequence number makes the order total, so the result
    // is the same as a stable sort.
    std::sort(m_Items.begin(), m_Items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.cameraRank != b.cameraRank) return a.cameraRank < b.cameraRank;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.group != b.group) return a.group < b.group;
        return a.sequence < b.sequence;
    });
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
