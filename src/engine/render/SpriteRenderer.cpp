/*
 * Tracks the enabled sprite renderers and computes the quad each one draws. OnEnable and OnDisable
 * keep a global list that GetAllEnabled exposes. Corners come from the sprite's size and pivot,
 * then the flips, then the object's transform, and the bounds are taken from those corners.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SortingLayer.h"

namespace engine {
namespace {

std::vector<SpriteRenderer*>& EnabledRenderers() {
    static std::vector<SpriteRenderer*> renderers;
    return renderers;
}

}  // namespace

SpriteRenderer::SpriteRenderer() : m_Material(DefaultMaterial()) {}

// One instance shared by all renderers without their own material, so a change to it shows on each
// of them.
const std::shared_ptr<Material>& SpriteRenderer::DefaultMaterial() {
    static const std::shared_ptr<Material> material = Material::Create("Sprites/Default");
    return material;
}

const std::vector<SpriteRenderer*>& SpriteRenderer::GetAllEnabled() { return EnabledRenderers(); }

void SpriteRenderer::OnEnable() { EnabledRenderers().push_back(this); }

// Shrinks the list that GetAllEnabled returns by reference, so a loop over that list must not
// disable renderers.
void SpriteRenderer::OnDisable() { std::erase(EnabledRenderers(), this); }

// Resolve may rewrite name to "Default", so it has to run before the name is moved into the
// member.
void SpriteRenderer::SetSortingLayerName(std::string name) {
    m_SortingLayerValue = SortingLayer::Resolve(name, Str("SpriteRenderer on '", GetGameObject().GetName(), "'"));
    m_SortingLayerName = std::move(name);
}

void SpriteRenderer::SetMaterial(std::shared_ptr<Material> material) {
    m_Material = material ? std::move(material) : DefaultMaterial();
}

bool SpriteRenderer::GetWorldCorners(Vector3 (&out)[4]) const {
    const Sprite* sprite = m_Sprite.Get();
    if (!sprite) return false;
    const Vector2 size = sprite->GetBoundsSize();
    const Vector2 pivot = sprite->GetPivot();
    // With pivot 0 and width 2 the quad spans 0 to 2, and a flip makes it 0 to -2. out[0] stays
    // the picture's own bottom left corner, so the picture turns with the corners.
    float x0 = -pivot.x * size.x, x1 = x0 + size.x;
    float y0 = -pivot.y * size.y, y1 = y0 + size.y;
    // A flip mirrors the corners about the pivot, so the picture is drawn mirrored.
    if (m_FlipX) x0 = -x0, x1 = -x1;
    if (m_FlipY) y0 = -y0, y1 = -y1;
    const Matrix4x4 world = GetTransform().GetLocalToWorldMatrix();
    const Vector2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i) out[i] = Vector3(world * Vector4(local[i], 0, 1));
    return true;
}

Rect SpriteRenderer::GetBounds() const {
    Vector3 corners[4];
    if (!GetWorldCorners(corners)) {
        const Vector3 p = GetTransform().GetPosition();
        return {p.x, p.y, 0, 0};
    }
    // Rotation and flips can put any corner at an extreme, so all four are compared.
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vector3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
