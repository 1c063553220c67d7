/*
 * Reads a colour from a hex string or from three or four numbers, with alpha 1 when none is given.
 */
#include "engine/serial/FieldTraits.h"

#include <cstdlib>

namespace engine {
namespace {

bool ParseHexColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        // strtol stops quietly at a character that is not a hex digit, so each one is checked
        // first.
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    // Two digits make a channel: "#FF8000" gives 255, 128 and 0, so about 1, 0.5 and 0.
    auto channel = [&](std::size_t at) { return static_cast<float>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f; };
    out = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
    return true;
}

}  // namespace

bool FieldTraits<Color>::Read(Color& out, const Json& j, ReadContext& ctx) {
    if (j.is_string()) {
        if (ParseHexColor(j.get<std::string>(), out)) return true;
        ctx.Error(Str("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"", j.get<std::string>(), "\""));
        return false;
    }
    float v[4] = {1, 1, 1, 1};
    if (!ReadFloats<4>(v, j, ctx, 3)) return false;
    out = {v[0], v[1], v[2], j.size() == 4 ? v[3] : 1.0f};
    return true;
}

}  // namespace engine
