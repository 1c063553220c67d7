/*
 * Loads a JSON table into an ordered map of ordered maps and answers lookups by the first key
 * alone or by both. Init fills the table through TableLoader, and the lookups end in GetGroup,
 * returning nullptr on a miss.
 */
#pragma once
#include <map>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "framework/NBSingleton.h"
#include "framework/TableLoader.h"

namespace Qiro {

// A table manager with records under two keys (GetKey1, then GetKey2). A repeated pair
// stops the load at that row (the rows read so far stay) and Init returns false.
template <class TMgr, class TKey1, class TKey2, class TItem>
class CCfg2KeyMgrTemplate : public Nimbo::NBSingleton<TMgr> {
public:
    using Inner = std::map<TKey2, TItem>;
    using Table = std::map<TKey1, Inner>;

    virtual ~CCfg2KeyMgrTemplate() = default;

    virtual bool Init(const engine::TextAsset* text) {
        TableLoader loader(text, TMgr::kName);
        // Rows kept from a load that stopped at a repeated pair also make this flag true for the
        // next Init.
        return loader.ReadTable<TItem>(!m_ItemTable.empty(), [&](TItem&& item, std::size_t) {
            // Both keys are copied out before the record is moved into the map.
            const TKey1 key1 = item.GetKey1();
            const TKey2 key2 = item.GetKey2();
            // Creates the group on the first row of key1; that row cannot be a repeat, so no group
            // is left empty.
            Inner& inner = m_ItemTable[key1];
            if (inner.contains(key2)) {
                loader.ReportMultiKey2(TableLoader::KeyText(key1), TableLoader::KeyText(key2));
                return false;
            }
            inner.emplace(key2, std::move(item));
            return true;
        });
    }
    bool InitFromResource(std::string_view path) { return Init(engine::Resources::Load<engine::TextAsset>(path)); }

    virtual const TItem* GetConfig(const TKey1& key1, const TKey2& key2) const {
        // Has and operator() come through here too, so overriding GetGroup changes them as well.
        const Inner* inner = GetGroup(key1);
        if (!inner) return nullptr;
        auto it = inner->find(key2);
        return it == inner->end() ? nullptr : &it->second;
    }
    virtual const Inner* GetGroup(const TKey1& key1) const {
        auto it = m_ItemTable.find(key1);
        return it == m_ItemTable.end() ? nullptr : &it->second;
    }
    bool Has(const TKey1& key1, const TKey2& key2) const { return GetConfig(key1, key2) != nullptr; }
    const Inner* operator[](const TKey1& key1) const { return GetGroup(key1); }
    const TItem* operator()(const TKey1& key1, const TKey2& key2) const { return GetConfig(key1, key2); }
    const Table& ItemTable() const { return m_ItemTable; }

protected:
    Table m_ItemTable;
};

}  // namespace Qiro
