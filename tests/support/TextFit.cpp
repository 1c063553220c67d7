/*
 * Measures the laid-out text against its rect and appends a clause for each misfit to one stream,
 * so several can be reported together.
 */
#include "support/TextFit.h"

#include <cctype>
#include <sstream>
#include <vector>

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"

namespace testing_support {
namespace {

// The cast matters because isalnum is undefined for a negative char, which bytes above 127 can be.
bool IsLatinLetterOrDigit(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string TextMisfit(engine::Text& text, bool oneLine) {
    const engine::TextLayout& layout = text.GetLayout();
    const engine::Rect rect = dynamic_cast<const engine::RectTransform&>(text.GetTransform()).GetRect();
    std::ostringstream out;
    const std::vector<std::string> lines = layout.GetLineTexts();
    // Half a unit is allowed for rounding: in a rect 100 wide, 100.4 passes and 100.6 is reported.
    if (layout.GetSize().x > rect.width + 0.5f) out << " a line is " << layout.GetSize().x << " wide in " << rect.width << ";";
    if (layout.GetSize().y > rect.height + 0.5f) out << " " << lines.size() << " lines are " << layout.GetSize().y << " high in " << rect.height << ";";
    if (oneLine && lines.size() > 1) out << " it takes " << lines.size() << " lines;";
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // A line ending in punctuation, such as a hyphen, does not count as a broken word.
        if (!lines[i - 1].empty() && !lines[i].empty() && IsLatinLetterOrDigit(lines[i - 1].back()) && IsLatinLetterOrDigit(lines[i].front())) {
            out << " a word is broken after \"" << lines[i - 1] << "\";";
        }
    }
    return out.str();
}

}  // namespace testing_support
