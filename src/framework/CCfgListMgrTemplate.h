#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "framework/NBSingleton.h"
#include "framework/TableLoader.h"

namespace Qiro {

// A table manager that keeps its records as a plain list, in table order.
template <class TMgr, class TItem>
class CCfgListMgrTemplate : public Nimbo::NBSingleton<TMgr> {
public:
    using Table = std::vector<TItem>;

    virtual ~CCfgListMgrTemplate() = default;

    virtual bool Init(const engine::TextAsset* text) {
        TableLoader loader(text, TMgr::kName);
        return loader.ReadTable<TItem>(!m_ItemTable.empty(), [&](TItem&& item, std::size_t) {
            m_ItemTable.push_back(std::move(item));
            return true;
        });
    }
    bool InitFromResource(std::string_view path) { return Init(engine::Resources::Load<engine::TextAsset>(path)); }

    // The record at `index` in table order, or nullptr.
    const TItem* operator[](std::size_t index) const { return index < m_ItemTable.size() ? &m_ItemTable[index] : nullptr; }
    std::size_t Count() const { return m_ItemTable.size(); }
    const Table& ItemTable() const { return m_ItemTable; }

protected:
    Table m_ItemTable;
};

}  // namespace Qiro
