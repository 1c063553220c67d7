#pragma once
#include "app/escape-tool/validate/ContentIndex.h"
#include "app/escape-tool/validate/Findings.h"

namespace escape_tool {

// Every text row of the tables (an object keyed by language, such as a "LangTxt") has all
// five languages, none empty (or all empty on purpose), and every character of them has a glyph in the faces text
// is drawn with.
class TextCheck {
public:
    static constexpr const char* kLanguages[] = {"zh-cn", "zh-hk", "jp", "ko", "en"};
    static void Run(const ContentIndex& index, Findings& findings);
};

}  // namespace escape_tool
