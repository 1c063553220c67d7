#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// The positions of text keys in a list kept by its owner, found in constant time however
// many keys the list holds. The list keeps the keys; the index keeps each key's hash and
// position only, so the list may grow and move its keys without the index noticing. The
// owner adds every key it appends and clears the index with the list; it never removes
// single keys (the owners only append and clear).
//
// An open-addressed table in one array, at most half full: a look-up reads one or two
// neighbouring slots, and growing moves hashes without asking the list for a key.
class KeyIndex {
public:
    // The position of `key`: `keyAt(position)` gives the key at a position of the list.
    template <class KeyAt>
    std::optional<std::size_t> Find(std::string_view key, KeyAt&& keyAt) const {
        if (m_Slots.empty()) return std::nullopt;
        const std::size_t hash = Hash(key);
        for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
            const Slot& slot = m_Slots[at];
            if (slot.position == kEmpty) return std::nullopt;
            if (slot.hash == hash && keyAt(slot.position) == key) return slot.position;
        }
    }
    void Add(std::string_view key, std::size_t position) {
        if (2 * (m_Count + 1) > m_Slots.size()) Grow();
        Place({Hash(key), position});
        ++m_Count;
    }
    void Clear() {
        m_Slots.clear();
        m_Count = 0;
    }
    bool Empty() const { return m_Count == 0; }

private:
    static constexpr std::size_t kEmpty = static_cast<std::size_t>(-1);
    struct Slot {
        std::size_t hash = 0;
        std::size_t position = kEmpty;
    };

    static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }
    std::size_t Mask() const { return m_Slots.size() - 1; }

    void Place(Slot slot) {
        std::size_t at = slot.hash & Mask();
        while (m_Slots[at].position != kEmpty) at = (at + 1) & Mask();
        m_Slots[at] = slot;
    }
    void Grow() {
        std::vector<Slot> old(m_Slots.empty() ? 16 : 2 * m_Slots.size());
        old.swap(m_Slots);
        for (const Slot& slot : old) {
            if (slot.position != kEmpty) Place(slot);
        }
    }

    std::vector<Slot> m_Slots;  // a power of two long, or empty
    std::size_t m_Count = 0;
};

}  // namespace engine
