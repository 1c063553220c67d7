/*
 * Computes a sprite's local bounds, keeps its border within its rect, and loads whole pictures as
 * sprites.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/core/Resources.h"

namespace engine {

// GetBoundsSize divides by the pixels per unit, so zero or a negative value is replaced by the
// default.
Sprite::Sprite(Texture* texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : m_Texture(texture), m_Rect(rect), m_Pivot(pivot), m_PixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit) {}

// The pivot is the local origin: with pivot (0, 0) and size 2 by 1 the centre is (1, 0.5).
Vector2 Sprite::GetBoundsCenter() const {
    const Vector2 size = GetBoundsSize();
    return {(0.5f - m_Pivot.x) * size.x, (0.5f - m_Pivot.y) * size.y};
}

// Left and bottom are clamped first and win: in a rect 10 wide, left 7 and right 5 become 7 and 3.
void Sprite::SetBorder(Vector4 border) {
    const auto clamp = [](float value, float limit) { return std::clamp(value, 0.0f, std::max(0.0f, limit)); };
    m_Border.x = clamp(border.x, m_Rect.width);
    m_Border.z = clamp(border.z, m_Rect.width - m_Border.x);
    m_Border.y = clamp(border.y, m_Rect.height);
    m_Border.w = clamp(border.w, m_Rect.height - m_Border.y);
}

void Sprite::RegisterCategory() {
    Resources::RegisterCategory(kCategory, {".png"},
                                [](const std::filesystem::path&, const std::string& path) -> std::unique_ptr<Asset> {
                                    Texture* texture = Resources::Load<Texture>(path);
                                    if (!texture) return nullptr;
                                    const Rect whole{0, 0, static_cast<float>(texture->GetWidth()),
                                                     static_cast<float>(texture->GetHeight())};
                                    return std::make_unique<Sprite>(texture, whole);
                                });
}

}  // namespace engine
