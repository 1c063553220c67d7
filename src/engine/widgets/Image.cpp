/*
 * Feeds a sprite's size, texture and quads to the drawing code, with GetActiveSprite choosing the
 * sprite, so an override changes all three together. FillDrawItem hands over the texture and the
 * sprite's rect, while PopulateMesh either calls PopulateSliced or leaves the mesh to Graphic.
 * UnitsPerPixel links sprite pixels to canvas units, both for the native size that layouts ask for
 * and for the thickness of sliced borders.
 */
#include "engine/widgets/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

Sprite* Image::GetActiveSprite() const {
    if (Sprite* sprite = m_OverrideSprite.Get()) return sprite;
    return m_Sprite.Get();
}

float Image::UnitsPerPixel(const Sprite& sprite) const {
    const Canvas* canvas = GetCanvas();
    // Without a canvas 100 is assumed, so a sprite with 50 pixels per unit gets 100 / 50 = 2
    // canvas units per pixel.
    const float canvasPpu = canvas ? canvas->GetReferencePixelsPerUnit() : 100.0f;
    return canvasPpu / sprite.GetPixelsPerUnit();
}

Vector2 Image::GetNativeSize() const {
    const Sprite* sprite = GetActiveSprite();
    if (!sprite) return {0, 0};
    const float scale = UnitsPerPixel(*sprite);
    return {sprite->GetRect().width * scale, sprite->GetRect().height * scale};
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!GetActiveSprite() || !rect) return;
    // With both anchors on one point the size delta is the size itself; between spread anchors it
    // would be added to the span they cover.
    rect->SetAnchorMax(rect->GetAnchorMin());
    rect->SetSizeDelta(GetNativeSize());
}

void Image::FillDrawItem(DrawItem& item) {
    const Sprite* sprite = GetActiveSprite();
    if (!sprite) {
        Graphic::FillDrawItem(item);
        return;
    }
    item.texture = sprite->GetTexture();
    // PopulateSliced writes uvs as fractions of this rect, not of the whole texture, so the two
    // must come from the same sprite.
    item.uv = sprite->GetRect();
}

Rect Image::GetDrawingRect() const {
    const Rect r = Graphic::GetDrawingRect();
    const Sprite* sprite = GetActiveSprite();
    // Slicing handles proportions through its borders and takes the full rect. The height checks
    // keep the two aspect divisions below from dividing by zero.
    if (!m_PreserveAspect || m_Type == ImageType::Sliced || !sprite || sprite->GetRect().height <= 0 || r.height <= 0) return r;
    // The largest rect of the sprite's aspect inside r, placed by the pivot.
    const float spriteAspect = sprite->GetRect().width / sprite->GetRect().height;
    const float rectAspect = r.width / r.height;
    const RectTransform* rect = GetRectTransform();
    const Vector2 pivot = rect ? rect->GetPivot() : Vector2(0.5f, 0.5f);
    Rect fitted = r;
    // A sprite wider in proportion keeps the full width and loses height: 200x100 (aspect 2) in a
    // 100x100 rect becomes 100x50, and a pivot.y of 0.5 moves it up by 25.
    if (spriteAspect > rectAspect) {
        fitted.height = r.width / spriteAspect;
        fitted.y = r.y + (r.height - fitted.height) * pivot.y;
    } else {
        fitted.width = r.height * spriteAspect;
        fitted.x = r.x + (r.width - fitted.width) * pivot.x;
    }
    return fitted;
}

void Image::PopulateMesh(std::vector<UIVertex>& vertices) const {
    const Sprite* sprite = GetActiveSprite();
    if (m_Type == ImageType::Sliced && sprite && sprite->HasBorder()) {
        PopulateSliced(vertices, *sprite);
        return;
    }
    Graphic::PopulateMesh(vertices);
}

void Image::PopulateSliced(std::vector<UIVertex>& vertices, const Sprite& sprite) const {
    const Rect r = GetDrawingRect();
    const Rect pixels = sprite.GetRect();
    const Vector4 border = sprite.GetBorder();  // left, bottom, right, top
    const float scale = UnitsPerPixel(sprite);
    // Borders in canvas units, shrunk alike where the rect is too small for both.
    float left = border.x * scale, right = border.z * scale, bottom = border.y * scale, top = border.w * scale;
    // Borders of 30 and 30 in a width of 40 get fit 2/3 and become 20 each, leaving no room for
    // the middle column. The second test avoids dividing by zero when there are no borders.
    if (left + right > r.width && left + right > 0) {
        const float fit = r.width / (left + right);
        left *= fit, right *= fit;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float fit = r.height / (bottom + top);
        bottom *= fit, top *= fit;
    }
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    // These use the border's own pixels, not the shrunken sizes, so a squeezed border still shows
    // its whole artwork. A left border of 10 in a 40 pixel wide sprite ends at u = 0.25.
    const float us[4] = {0, border.x / pixels.width, 1 - border.z / pixels.width, 1};
    const float vs[4] = {0, border.y / pixels.height, 1 - border.w / pixels.height, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (!m_FillCenter && row == 1 && column == 1) continue;
            // A side without a border, or a middle squeezed away, gives a strip of no size, which
            // needs no quad.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            AddQuad(vertices, {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
                    {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]}, GetColor());
        }
    }
}

}  // namespace engine
