#pragma once
#include <map>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "framework/NBSingleton.h"
#include "framework/TableLoader.h"

namespace Qiro {

// A table manager with one record per key: a shared instance (TMgr::SP()) that reads a
// JSON table once and answers lookups by the records' GetKey1(). The first row of a key
// wins; later rows of the same key are reported and skipped. A second Init is refused.
// Lookups never fail: a missing key gives nullptr. Records are read-only once loaded.
// TMgr names itself for the diagnostics with `static constexpr const char* kName`.
template <class TMgr, class TKey, class TItem>
class CCfg1KeyMgrTemplate : public Nimbo::NBSingleton<TMgr> {
public:
    using Table = std::map<TKey, TItem>;

    virtual ~CCfg1KeyMgrTemplate() = default;

    // Loads the table from a JSON text; false when the text is missing, the table was
    // already loaded, or the text is not a JSON array.
    virtual bool Init(const engine::TextAsset* text) {
        TableLoader loader(text, TMgr::kName);
        return loader.ReadTable<TItem>(!m_ItemTable.empty(), [&](TItem&& item, std::size_t line) {
            const TKey key = item.GetKey1();
            if (m_ItemTable.contains(key)) {
                loader.ReportMultiKey(TableLoader::KeyText(key), line);
            } else {
                m_ItemTable.emplace(key, std::move(item));
            }
            return true;
        });
    }
    // Init with the text resource at `path` ("Configs/LevelCfg").
    bool InitFromResource(std::string_view path) { return Init(engine::Resources::Load<engine::TextAsset>(path)); }

    virtual const TItem* GetConfig(const TKey& key) const {
        auto it = m_ItemTable.find(key);
        return it == m_ItemTable.end() ? nullptr : &it->second;
    }
    bool Has(const TKey& key) const { return m_ItemTable.contains(key); }
    const TItem* operator[](const TKey& key) const { return GetConfig(key); }
    const Table& ItemTable() const { return m_ItemTable; }

protected:
    Table m_ItemTable;
};

}  // namespace Qiro
