#pragma once
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Rich-text markup of texts: <b>, <i>, <color=#RRGGBB[AA]> or a colour name, and
// <size=N>, nested and closed in order. Unknown or malformed tags stay as literal text.
class TextMarkup {
public:
    // Turns markup into styled runs (none for an empty text).
    static void Parse(const std::string& text, std::vector<TextRun>& runs);
    // The text as one plain run, markup and all.
    static void Plain(const std::string& text, std::vector<TextRun>& runs);
};

}  // namespace engine
