#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 as the engine keeps text: well-formed sequences only (no overlong forms, no
// surrogates, nothing beyond U+10FFFF).
bool IsUtf8(std::string_view text);
// The text with every byte that is not part of a well-formed sequence written as "\xNN",
// so that bytes read from a file can be shown or logged as they are without breaking the
// text around them.
std::string EscapeInvalidUtf8(std::string_view text);

}  // namespace engine
