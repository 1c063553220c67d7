/*
 * Builds the draw items of the platform views. Label takes Quad's item and turns it into text, so
 * both share the rectangle, overlay rank, layer and order. A label keeps a pointer to the caller's
 * runs, which must stay alive and in place until the item has been drawn.
 */
#include "engine/bridge/PlatformDraws.h"

#include <algorithm>

namespace engine {
namespace {
// Over every overlay canvas: the frontmost sorting layer and order.
constexpr int kLayer = 0xFFFF;
constexpr int kOrder = 0x7FFFFFFF;
}  // namespace

DrawItem PlatformDraws::Quad(const Rect& rect, Color color) {
    DrawItem item;
    item.kind = DrawKind::Image;
    item.uv = {0, 0, 1, 1};
    item.corners = {Vector2{rect.xMin(), rect.yMin()}, Vector2{rect.xMax(), rect.yMin()}, Vector2{rect.xMax(), rect.yMax()},
                    Vector2{rect.xMin(), rect.yMax()}};
    item.color = color;
    item.cameraRank = DrawList::kOverlayRank;
    item.layer = kLayer;
    item.order = kOrder;
    return item;
}

DrawItem PlatformDraws::Label(const Rect& rect, const std::vector<TextRun>& runs, float size, Color color, TextAnchor alignment) {
    DrawItem item = Quad(rect, color);
    item.kind = DrawKind::Text;
    item.runs = &runs;
    item.fontSize = size;
    item.alignment = alignment;
    return item;
}

// A 1080 x 1920 screen gives 2, and 1080 x 960 gives min(2, 1) = 1. Very small or zero sizes stop
// at 0.25.
float PlatformDraws::Scale(int screenWidth, int screenHeight) {
    return std::max(0.25f, std::min(static_cast<float>(screenWidth) / 540.0f, static_cast<float>(screenHeight) / 960.0f));
}

void PlatformDraws::SetText(std::vector<TextRun>& runs, std::string_view text) {
    runs.resize(1);
    runs[0].text.assign(text);
}

}  // namespace engine
