/*
 * Checks and repairs text at the byte level. Both public functions walk the text with
 * SequenceLength, which measures one sequence at a time: the check stops at the first zero, the
 * escaping writes that byte as hex and goes on.
 */
#include "engine/core/Utf8.h"

#include <cstdint>

namespace engine {
namespace {

// Length of the well-formed sequence starting at `at`, or 0 when there is none.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return 1;
    std::size_t extra = 0;
    std::uint32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // The last byte needed is at + extra, so a sequence cut off by the end of the text counts as
    // malformed.
    if (at + extra >= text.size()) return 0;
    for (std::size_t j = 1; j <= extra; ++j) {
        const auto next = static_cast<unsigned char>(text[at + j]);
        if ((next & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        code = (code << 6) | (next & 0x3F);
    }
    // Smallest code point per count of extra bytes; C0 80 decodes to 0, below 0x80, and is refused
    // as overlong.
    static constexpr std::uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (code < kMinimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return extra + 1;
}

}  // namespace

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string EscapeInvalidUtf8(std::string_view text) {
    if (IsUtf8(text)) return std::string(text);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        if (length > 0) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        // Only one byte is consumed, so a valid sequence right after a bad byte is still
        // recognised.
        const auto byte = static_cast<unsigned char>(text[i++]);
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
    return out;
}

}  // namespace engine
