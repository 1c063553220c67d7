#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/DrawList.h"
#include "engine/render/TextLayout.h"

namespace engine {

// The glyphs of a text draw item where a backend draws them: those of the item's
// TextLayout (or of one laid out here with the same rules, for items that bring none),
// each that shows (revealed so far, not a space) with its pixel size, its pen position on
// the baseline in screen pixels with y down (origin top left, as pictures count rows) and
// its run's colour. Every backend places glyphs through this, so that they agree.
class PlacedText {
public:
    struct Glyph {
        const LaidOutGlyph& glyph;
        int pixelSize;
        float penX;
        float baseline;  // from the screen's top
        Color color;     // before any grey drawing
    };

    // A glyph picture's cache key: the character and how it is drawn.
    static std::uint64_t GlyphKey(const LaidOutGlyph& glyph, int pixelSize) {
        return std::uint64_t{glyph.codepoint} | (std::uint64_t{static_cast<std::uint8_t>(glyph.face)} << 21) |
               (std::uint64_t{glyph.bold} << 23) | (std::uint64_t{glyph.italic} << 24) | (std::uint64_t(pixelSize) << 25);
    }

    template <class Fn>
    void ForEach(const DrawItem& item, int screenHeight, Fn&& fn) {
        if (!item.runs || item.runs->empty()) return;
        const TextLayout* layout = item.layout;
        if (!layout) {
            m_Layout.Build(*item.runs, TextLayout::SettingsFor(item));
            layout = &m_Layout;
        }
        // The box's top left on the screen (y down).
        float left = item.corners[0].x, top = item.corners[0].y;
        for (const Vector2& c : item.corners) left = std::min(left, c.x), top = std::max(top, c.y);
        top = static_cast<float>(screenHeight) - top;
        const float scale = item.fontScale > 0 ? item.fontScale : 1;
        const auto& lines = layout->GetLines();
        for (const LaidOutGlyph& glyph : layout->GetGlyphs()) {
            if (item.visibleCharacters >= 0 && glyph.character >= item.visibleCharacters) break;
            if (glyph.codepoint == ' ' || glyph.codepoint == 0x3000 || static_cast<std::size_t>(glyph.run) >= item.runs->size()) {
                continue;
            }
            const TextRun& run = (*item.runs)[static_cast<std::size_t>(glyph.run)];
            const Color color = run.hasColor ? run.color.WithAlpha(run.color.a * item.color.a) : item.color;
            fn(Glyph{glyph, std::max(1, static_cast<int>(std::lround(glyph.size * scale))), left + glyph.x * scale,
                     top + lines[static_cast<std::size_t>(glyph.line)].baseline * scale, color});
        }
    }

private:
    TextLayout m_Layout;  // for text items that bring no layout
};

}  // namespace engine
