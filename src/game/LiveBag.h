#pragma once
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "framework/BagItemVo.h"

namespace Qiro {

// The live bag: item id -> a private copy of the item's row, whose NumPile is the number
// carried. Iteration is the bag's display order: items in the order they entered, a
// removal closing the gap, and an item entering after removals taking the place of the
// most recently removed one (freed places are reused last-freed-first).
class LiveBag {
public:
    using Entry = std::pair<int, BagItemVo>;
    // The most pieces of one item the bag carries: a count read from a save is kept within
    // 1 to this, and every change of a count stays within it, so no count can overflow.
    static constexpr int kMaxPile = 9999;

    // Adds the item under `id`; false (and nothing changes) when the id is in the bag.
    bool Add(int id, BagItemVo item);
    // Removes the item; false when it was not in the bag.
    bool Remove(int id);
    BagItemVo* Find(int id);
    const BagItemVo* Find(int id) const;
    bool Contains(int id) const { return Find(id) != nullptr; }
    std::size_t Count() const { return m_Count; }
    bool Empty() const { return m_Count == 0; }
    void Clear();

    // Visits the entries in display order.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (const std::optional<Entry>& slot : m_Slots) {
            if (slot) visit(slot->first, slot->second);
        }
    }
    template <class Visit>
    void ForEach(Visit&& visit) {
        for (std::optional<Entry>& slot : m_Slots) {
            if (slot) visit(slot->first, slot->second);
        }
    }

private:
    std::optional<Entry>* Slot(int id);

    // NOTE: a freed slot is empty and listed in m_Free exactly once.
    std::vector<std::optional<Entry>> m_Slots;
    std::vector<std::size_t> m_Free;
    std::size_t m_Count = 0;
};

}  // namespace Qiro
