#pragma once
#include <string>

namespace engine {
class Text;
}

namespace testing_support {

// What is wrong with how a text lies in its rect: a line wider than the rect, lines taller
// than it, more than one line where `oneLine` wants one, or a word broken because it alone
// did not fit. Empty when the text fits.
std::string TextMisfit(engine::Text& text, bool oneLine);

}  // namespace testing_support
