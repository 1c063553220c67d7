#pragma once
#include <string>
#include <string_view>

namespace engine {

// Rich text as text widgets show it: markup tags such as <b>, </color> or <size=20> are
// not shown, everything else is, one character per UTF-8 code point. A '<' that does not
// open a well-formed tag is shown as it is.
class RichText {
public:
    // Characters shown, tags left out.
    static int CountVisible(std::string_view text);
    // Writes the text with only its first `visible` characters kept; every tag stays, so
    // that a half-revealed line never shows half a tag and its tags still close.
    static void Reveal(std::string_view text, int visible, std::string& out);
    // Length of the tag starting at `at`, or 0 when there is no tag there.
    static std::size_t TagLength(std::string_view text, std::size_t at);
};

}  // namespace engine
