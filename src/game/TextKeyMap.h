#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/KeyIndex.h"

namespace Qiro {

// A map from text keys to values that keeps its keys in the order they were first added,
// the way the save files store them (the stored bag's order is the bag's display order).
// Look-ups take constant time, so a map read from a file of any size builds in linear time.
template <class V>
class TextKeyMap {
public:
    using Entry = std::pair<std::string, V>;

    V* Find(std::string_view key) {
        const auto at = m_Index.Find(key, [&](std::size_t i) -> std::string_view { return m_Entries[i].first; });
        return at ? &m_Entries[*at].second : nullptr;
    }
    const V* Find(std::string_view key) const { return const_cast<TextKeyMap*>(this)->Find(key); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // Replaces the value of a key that exists (keeping its place), else appends.
    V& Set(std::string_view key, V value) {
        if (V* existing = Find(key)) return *existing = std::move(value);
        m_Index.Add(key, m_Entries.size());
        return m_Entries.emplace_back(std::string(key), std::move(value)).second;
    }

    void Clear() {
        m_Entries.clear();
        m_Index.Clear();
    }
    bool Empty() const { return m_Entries.empty(); }
    std::size_t Size() const { return m_Entries.size(); }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    // NOTE: the index follows from the entries, so they alone decide equality.
    friend bool operator==(const TextKeyMap& a, const TextKeyMap& b) { return a.m_Entries == b.m_Entries; }

private:
    std::vector<Entry> m_Entries;
    engine::KeyIndex m_Index;
};

}  // namespace Qiro
