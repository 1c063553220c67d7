/*
 * Stores items in numbered places that keep their position, with a linear search by id. Removal
 * empties a place and remembers its index for the next new item.
 */
#include "game/LiveBag.h"

namespace Qiro {

std::optional<LiveBag::Entry>* LiveBag::Slot(int id) {
    for (std::optional<Entry>& slot : m_Slots) {
        if (slot && slot->first == id) return &slot;
    }
    return nullptr;
}

bool LiveBag::Add(int id, BagItemVo item) {
    if (Slot(id)) return false;
    if (m_Free.empty()) {
        // Growing the vector can move the entries, so a pointer from Find must not be kept across
        // Add.
        m_Slots.emplace_back(std::in_place, id, std::move(item));
    } else {
        m_Slots[m_Free.back()].emplace(id, std::move(item));
        m_Free.pop_back();
    }
    ++m_Count;
    return true;
}

bool LiveBag::Remove(int id) {
    std::optional<Entry>* slot = Slot(id);
    if (!slot) return false;
    slot->reset();
    // With items 1, 2, 3 in places 0, 1, 2, removing 1 and then 3 frees 0 and 2; the next item
    // takes place 2.
    m_Free.push_back(static_cast<std::size_t>(slot - m_Slots.data()));
    --m_Count;
    return true;
}

BagItemVo* LiveBag::Find(int id) {
    std::optional<Entry>* slot = Slot(id);
    return slot ? &(*slot)->second : nullptr;
}

const BagItemVo* LiveBag::Find(int id) const { return const_cast<LiveBag*>(this)->Find(id); }

void LiveBag::Clear() {
    m_Slots.clear();
    m_Free.clear();
    m_Count = 0;
}

}  // namespace Qiro
