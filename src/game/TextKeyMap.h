#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Qiro {

// A map from text keys to values that keeps its keys in the order they were first added,
// the way the save files store them (the stored bag's order is the bag's display order).
// Few keys: look-ups walk the list.
template <class V>
class TextKeyMap {
public:
    using Entry = std::pair<std::string, V>;

    V* Find(std::string_view key) {
        for (Entry& entry : m_Entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    const V* Find(std::string_view key) const { return const_cast<TextKeyMap*>(this)->Find(key); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // Replaces the value of a key that exists (keeping its place), else appends.
    V& Set(std::string_view key, V value) {
        if (V* existing = Find(key)) return *existing = std::move(value);
        return m_Entries.emplace_back(std::string(key), std::move(value)).second;
    }

    void Clear() { m_Entries.clear(); }
    bool Empty() const { return m_Entries.empty(); }
    std::size_t Size() const { return m_Entries.size(); }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    friend bool operator==(const TextKeyMap&, const TextKeyMap&) = default;

private:
    std::vector<Entry> m_Entries;
};

}  // namespace Qiro
