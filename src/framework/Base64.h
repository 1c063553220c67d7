#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbo {

// Standard Base64 (RFC 4648 alphabet, '=' padding).
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Nothing when the text holds other characters or is not correctly padded; ASCII
    // whitespace is skipped.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace Nimbo
