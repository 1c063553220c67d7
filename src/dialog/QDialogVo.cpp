/*
 * Accepts a text as a number only when all of it is one: "-1" gives -1, while "2x", "+1" and " 1"
 * give nothing.
 */
#include "dialog/QDialogVo.h"

#include <charconv>

namespace Qiro {

std::optional<int> QDialogItem::HeadIndexValue() const {
    int value = 0;
    const char* begin = headIndex.data();
    const char* end = begin + headIndex.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (headIndex.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace Qiro
