#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Asset.h"
#include "engine/widgets/Localization.h"

namespace engine {

// Texts by id in the five languages, read from a JSON table in the format of the game's
// other tables (Configs/Texts.json by default):
//     [ {"ID": "Start", "LangTxt": {"zh-cn": "开始", "zh-hk": "開始", "jp": "スタート",
//                                   "ko": "시작", "en": "Start"}} ]
// A language a row lacks shows its "en" text. Bad rows (no ID, a repeated ID, an unknown
// language, a text that is not a string, no "en") are diagnostics naming the file and
// the row; the rest of the table still loads.
class TextTable : public Asset {
public:
    static constexpr const char* kCategory = "texttable";
    static constexpr const char* kDefaultPath = "Configs/Texts";

    // The row's text in `language`, else its "en" text; nothing when the id is unknown.
    std::optional<std::string_view> Find(std::string_view id, std::string_view language) const;
    bool Has(std::string_view id) const { return m_Rows.contains(std::string(id)); }
    int GetRowCount() const { return static_cast<int>(m_Rows.size()); }

    // Text `id` of the table at `path` in the current language, for code that shows a
    // text without a LocalizedText; the id itself, with a diagnostic, when there is none.
    static std::string Text(std::string_view id, std::string_view path = kDefaultPath);

    // Registers the "texttable" category (.json).
    static void RegisterCategory();

private:
    using Row = std::array<std::optional<std::string>, Localization::kLanguages.size()>;
    std::unordered_map<std::string, Row> m_Rows;
};

}  // namespace engine
