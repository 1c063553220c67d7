#pragma once
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "framework/NBSingleton.h"
#include "framework/TableLoader.h"

namespace Qiro {

// A table manager that groups records by key: every record is appended, in table order,
// to the list of its GetKey1(). No duplicate check. A second Init is refused.
template <class TMgr, class TKey, class TItem>
class CCfg1GroupMgrTemplate : public Nimbo::NBSingleton<TMgr> {
public:
    using Group = std::vector<TItem>;
    using Table = std::map<TKey, Group>;

    virtual ~CCfg1GroupMgrTemplate() = default;

    virtual bool Init(const engine::TextAsset* text) {
        TableLoader loader(text, TMgr::kName);
        return loader.ReadTable<TItem>(!m_ItemTable.empty(), [&](TItem&& item, std::size_t) {
            const TKey key = item.GetKey1();
            m_ItemTable[key].push_back(std::move(item));
            return true;
        });
    }
    bool InitFromResource(std::string_view path) { return Init(engine::Resources::Load<engine::TextAsset>(path)); }

    // The records of `key` in table order, or nullptr.
    virtual const Group* GetGroup(const TKey& key) const {
        auto it = m_ItemTable.find(key);
        return it == m_ItemTable.end() ? nullptr : &it->second;
    }
    const Group* operator[](const TKey& key) const { return GetGroup(key); }
    const Table& ItemTable() const { return m_ItemTable; }

protected:
    Table m_ItemTable;
};

}  // namespace Qiro
