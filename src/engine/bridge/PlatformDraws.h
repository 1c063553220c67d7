#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// Draw items of the platform's own views (message boxes, ads), which lie over every canvas
// of the game: the overlay pass, the frontmost sorting layer and order, so that among them
// the order they are added in decides.
struct PlatformDraws {
    static DrawItem Quad(const Rect& rect, Color color);
    static DrawItem Label(const Rect& rect, const std::vector<TextRun>& runs, float size, Color color, TextAnchor alignment);
    // The platform views are designed for a 540 x 960 screen and scale with the smaller
    // ratio of the actual one.
    static float Scale(int screenWidth, int screenHeight);
    // Makes `runs` one plain run of `text`; allocates only when the text outgrows it.
    static void SetText(std::vector<TextRun>& runs, std::string_view text);
};

}  // namespace engine
