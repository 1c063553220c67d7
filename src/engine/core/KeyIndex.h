#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace engine {

// The positions of text keys in a list kept by its owner, found in constant time however
// many keys the list holds. The list keeps the keys; the index keeps each key's hash and
// position only, so the list may grow and move its keys without the index noticing. The
// owner adds every key it appends and clears the index with the list; it never removes
// single keys (the owners only append and clear).
class KeyIndex {
public:
    // The position of `key`: `keyAt(position)` gives the key at a position of the list.
    template <class KeyAt>
    std::optional<std::size_t> Find(std::string_view key, KeyAt&& keyAt) const {
        const auto [first, last] = m_Positions.equal_range(Hash(key));
        for (auto it = first; it != last; ++it) {
            if (keyAt(it->second) == key) return it->second;
        }
        return std::nullopt;
    }
    void Add(std::string_view key, std::size_t position) { m_Positions.emplace(Hash(key), position); }
    void Clear() { m_Positions.clear(); }
    bool Empty() const { return m_Positions.empty(); }

private:
    static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

    std::unordered_multimap<std::size_t, std::size_t> m_Positions;
};

}  // namespace engine
