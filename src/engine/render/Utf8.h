#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Reading UTF-8 text one character (code point) at a time.
class Utf8 {
public:
    static constexpr std::uint32_t kReplacement = 0xFFFD;

    // Decodes the character at text[i] and moves i past it; a malformed or cut-off
    // sequence reads as U+FFFD and moves i by one byte.
    static std::uint32_t Next(std::string_view text, std::size_t& i) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        const unsigned char lead = byte(i);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            ++i;
            return kReplacement;
        }
        std::uint32_t c = length == 1 ? lead : lead & (0xFFu >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) {
                ++i;
                return kReplacement;
            }
            c = (c << 6) | (byte(i + k) & 0x3F);
        }
        i += length;
        return c;
    }

    // Appends a character's UTF-8 bytes.
    static void Append(std::uint32_t c, std::string& out) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    // Characters in a string: every byte that does not continue a sequence.
    static int Count(std::string_view text) {
        int count = 0;
        for (unsigned char c : text) {
            if ((c & 0xC0) != 0x80) ++count;
        }
        return count;
    }
};

}  // namespace engine
