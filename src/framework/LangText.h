#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Qiro {

// A per-language text of a table record (the LangTxt and LangName fields): language code ("zh-cn", "zh-hk", "jp", "ko",
// "en") to text, "en" being the fallback. Copies share one read-only map, so cloning a
// record never copies its texts.
class LangText {
public:
    using Map = std::map<std::string, std::string, std::less<>>;

    LangText() = default;
    explicit LangText(Map map) : m_Map(std::make_shared<const Map>(std::move(map))) {}

    // The text for `lang`, else the "en" text, else the empty text.
    const std::string& Get(std::string_view lang) const;
    bool Has(std::string_view lang) const { return m_Map && m_Map->contains(lang); }
    // nullptr when the record had no such member.
    const Map* GetMap() const { return m_Map.get(); }
    // Whether two copies share one map.
    bool SharesMapWith(const LangText& other) const { return m_Map && m_Map == other.m_Map; }

private:
    std::shared_ptr<const Map> m_Map;
};

}  // namespace Qiro
