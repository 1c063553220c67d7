#include "engine/widgets/Image.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

Sprite* Image::GetActiveSprite() const {
    if (Sprite* sprite = m_OverrideSprite.Get()) return sprite;
    return m_Sprite.Get();
}

void Image::SetNativeSize() {
    const Sprite* sprite = GetActiveSprite();
    RectTransform* rect = GetRectTransform();
    if (!sprite || !rect) return;
    const Canvas* canvas = GetCanvas();
    const float canvasPpu = canvas ? canvas->GetReferencePixelsPerUnit() : 100.0f;
    const float pixelsPerCanvasUnit = sprite->GetPixelsPerUnit() / canvasPpu;
    const Vector2 size{sprite->GetRect().width / pixelsPerCanvasUnit, sprite->GetRect().height / pixelsPerCanvasUnit};
    rect->SetAnchorMax(rect->GetAnchorMin());
    rect->SetSizeDelta(size);
}

void Image::FillDrawItem(DrawItem& item) const {
    const Sprite* sprite = GetActiveSprite();
    if (!sprite) {
        Graphic::FillDrawItem(item);
        return;
    }
    item.texture = sprite->GetTexture();
    item.uv = sprite->GetRect();
}

}  // namespace engine

namespace engine {

Rect Image::GetDrawingRect() const {
    const Rect r = Graphic::GetDrawingRect();
    const Sprite* sprite = GetActiveSprite();
    if (!m_PreserveAspect || !sprite || sprite->GetRect().height <= 0 || r.height <= 0) return r;
    // The largest rect of the sprite's aspect inside r, placed by the pivot.
    const float spriteAspect = sprite->GetRect().width / sprite->GetRect().height;
    const float rectAspect = r.width / r.height;
    const RectTransform* rect = GetRectTransform();
    const Vector2 pivot = rect ? rect->GetPivot() : Vector2(0.5f, 0.5f);
    Rect fitted = r;
    if (spriteAspect > rectAspect) {
        fitted.height = r.width / spriteAspect;
        fitted.y = r.y + (r.height - fitted.height) * pivot.y;
    } else {
        fitted.width = r.height * spriteAspect;
        fitted.x = r.x + (r.width - fitted.width) * pivot.x;
    }
    return fitted;
}

}  // namespace engine
