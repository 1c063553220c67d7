/*
 * Walks text from left to right, stepping over a whole tag or one UTF-8 character at a time.
 * CountVisible and Reveal share this walk and TagLength, so a count from the first is a valid
 * limit for the second.
 */
#include "engine/tween/RichText.h"

#include <cctype>

namespace engine {
namespace {

// Bytes of the UTF-8 sequence that starts with `lead` (1 for stray continuation bytes).
std::size_t CodePointLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::size_t RichText::TagLength(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '<') return 0;
    const std::size_t close = text.find_first_of("<>", at + 1);
    // The search stops at another '<' too: in "a < b <b>" the first '<' counts as text and the
    // real tag is still found.
    if (close == std::string_view::npos || text[close] != '>' || close == at + 1) return 0;
    const unsigned char first = static_cast<unsigned char>(text[at + 1]);
    // The lead byte is unsigned because std::isalpha is undefined for negative values.
    if (!std::isalpha(first) && first != '/') return 0;
    return close - at + 1;
}

int RichText::CountVisible(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t tag = TagLength(text, i)) {
            i += tag;
            continue;
        }
        i += CodePointLength(static_cast<unsigned char>(text[i]));
        ++count;
    }
    return count;
}

void RichText::Reveal(std::string_view text, int visible, std::string& out) {
    out.clear();
    int shown = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t tag = TagLength(text, i)) {
            out.append(text.substr(i, tag));
            i += tag;
            continue;
        }
        const std::size_t length = CodePointLength(static_cast<unsigned char>(text[i]));
        // The walk goes on past the limit because later tags must still be copied.
        if (shown < visible) out.append(text.substr(i, length));
        ++shown;
        i += length;
    }
}

}  // namespace engine
