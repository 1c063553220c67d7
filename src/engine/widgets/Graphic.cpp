/*
 * Turns a graphic into draw items and decides whether a pointer ray hits it. EmitDraw runs the
 * drawing path: BuildVertices collects the quads and lets mesh modifiers change them, FillDrawItem
 * supplies the picture, material modifiers choose the material, and every four vertices become one
 * item. Derived graphics change the result by overriding the virtual steps, not the path.
 * Modifiers and raycast filters are looked up among the components on each call, so enabling or
 * disabling one takes effect at the next draw or raycast.
 */
#include "engine/widgets/Graphic.h"

#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

Graphic::Graphic() : m_Material(DefaultMaterial()) {}

// One instance is shared by every graphic without a material of its own, so a change made to it
// shows on all of them.
const std::shared_ptr<Material>& Graphic::DefaultMaterial() {
    static const std::shared_ptr<Material> material = Material::Create("UI/Default");
    return material;
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    // Null goes back to the default, because GetShaderName dereferences the material unchecked.
    m_Material = material ? std::move(material) : DefaultMaterial();
    m_MaterialDirty = true;
}

std::shared_ptr<Material> Graphic::GetMaterialForRendering() {
    if (!m_Material) m_Material = DefaultMaterial();
    std::shared_ptr<Material> material = m_Material;
    for (const auto& component : GetGameObject().GetAllComponents()) {
        if (!component->IsActiveAndEnabled()) continue;
        // Each modifier receives the previous one's result, so component order matters. A null
        // result is passed on as it is; only the final one falls back to the default.
        if (auto* modifier = FastCast<IMaterialModifier*>(component.get())) material = modifier->GetModifiedMaterial(material);
    }
    m_MaterialDirty = false;
    return material ? material : DefaultMaterial();
}

// Must apply the same test as GetMaterialForRendering, or EmitDraw would skip a modifier that
// should run.
bool Graphic::HasMaterialModifier() const {
    for (const auto& component : GetGameObject().GetAllComponents()) {
        if (component->IsActiveAndEnabled() && FastCast<IMaterialModifier*>(component.get())) return true;
    }
    return false;
}

RectTransform* Graphic::GetRectTransform() const { return FastCast<RectTransform*>(&GetTransform()); }

Canvas* Graphic::GetCanvas() const { return Canvas::FindFor(GetGameObject()); }

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) {
    return Raycast(ScreenRay::Through(screenPoint, eventCamera));
}

// The rect test comes first, so a miss ends before the walk up the parents. Without a
// RectTransform nothing hits.
bool Graphic::Raycast(const ScreenRay& ray) {
    const RectTransform* rect = GetRectTransform();
    if (!rect || !RectTransform::RectangleContainsRay(*rect, ray)) return false;
    // Filters from the object up to its canvas (the nearest active object holding one), in
    // one walk that finds the canvas on the way. Each object's first component is its
    // transform, which is neither.
    for (GameObject* go = &GetGameObject(); go; go = go->GetParentObject()) {
        bool holdsCanvas = false;
        const auto& components = go->GetAllComponents();
        for (std::size_t i = 1; i < components.size(); ++i) {
            Component* component = components[i].get();
            if (FastCast<Canvas*>(component)) {
                // Only noted, not a break, so a filter listed after the canvas on the same object
                // is still asked. A canvas on an inactive object does not end the walk.
                holdsCanvas = go->IsActiveInHierarchy();
            } else if (auto* filter = FastCast<ICanvasRaycastFilter*>(component)) {
                if (component->IsActiveAndEnabled() && !filter->IsRaycastLocationValid(ray.screenPoint, ray.camera)) return false;
            }
        }
        if (holdsCanvas) break;
    }
    return true;
}

// Corners 0 and 2 must stay opposite each other: EmitDraw reads a quad's uv range from those two.
void Graphic::AddQuad(std::vector<UIVertex>& vertices, Rect position, Rect uv, Color color) {
    vertices.push_back({{position.xMin(), position.yMin(), 0}, color, {uv.xMin(), uv.yMin()}});
    vertices.push_back({{position.xMax(), position.yMin(), 0}, color, {uv.xMax(), uv.yMin()}});
    vertices.push_back({{position.xMax(), position.yMax(), 0}, color, {uv.xMax(), uv.yMax()}});
    vertices.push_back({{position.xMin(), position.yMax(), 0}, color, {uv.xMin(), uv.yMax()}});
}

void Graphic::PopulateMesh(std::vector<UIVertex>& vertices) const { AddQuad(vertices, GetDrawingRect(), GetUVRect(), m_Color); }

// The returned reference is to a member that the next call refills. Clearing keeps its capacity,
// so steady redrawing need not allocate.
const std::vector<UIVertex>& Graphic::BuildVertices() {
    m_Vertices.clear();
    PopulateMesh(m_Vertices);
    for (const auto& component : GetGameObject().GetAllComponents()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* modifier = FastCast<IMeshModifier*>(component.get())) modifier->ModifyMesh(m_Vertices);
    }
    m_VerticesDirty = false;
    return m_Vertices;
}

Rect Graphic::GetDrawingRect() const {
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->GetRect() : Rect{};
}

void Graphic::FillDrawItem(DrawItem& item) {
    item.texture = nullptr;
    // With the unit rect as picture, EmitDraw's mapping leaves the vertex uvs unchanged.
    item.uv = {0, 0, 1, 1};
}

void Graphic::EmitDraw(DrawList& list, const Matrix4x4& toScreen, const Matrix4x4& toWorld, float pixelsPerUnit,
                       const DrawItem& sortKeys) {
    const std::vector<UIVertex>& vertices = BuildVertices();
    DrawItem item = sortKeys;
    item.kind = GetDrawKind();
    FillDrawItem(item);
    // Copied because the loop overwrites item.uv; reading it there would map the second quad
    // inside the first one's share.
    const Rect picture = item.uv;
    const Matrix4x4 toPixels = toScreen * toWorld;
    const Color tint = m_TintColor;
    // Kept until the next draw, so the pointer in the item outlives the frame. Without a
    // modifier it is the graphic's own, and kept without touching its count each frame.
    if (HasMaterialModifier()) {
        m_RenderMaterial = GetMaterialForRendering();
    } else {
        if (!m_Material) m_Material = DefaultMaterial();
        if (m_RenderMaterial != m_Material) m_RenderMaterial = m_Material;
        m_MaterialDirty = false;
    }
    item.material = m_RenderMaterial.get();
    item.fontScale = pixelsPerUnit * GetTransform().GetLossyScale().y;
    // Scaled once, outside the loop. A font size of 14 with 1 pixel per unit and a lossy scale of
    // 2 becomes 28.
    item.fontSize *= item.fontScale;
    item.sourceId = GetGameObject().GetInstanceID();
    // Vertices left over after the last full four are ignored: six vertices draw one quad.
    for (std::size_t quad = 0; quad + 4 <= vertices.size(); quad += 4) {
        for (std::size_t i = 0; i < 4; ++i) {
            // There is no divide by w, so the combined matrix has to be affine.
            const Vector4 p = toPixels * Vector4(vertices[quad + i].position, 1);
            item.corners[i] = {p.x, p.y};
        }
        // The quad's share of the picture, from its bottom-left and top-right uvs.
        const Vector2 uvMin = vertices[quad].uv, uvMax = vertices[quad + 2].uv;
        // A picture at x 64 and 32 wide, with uvs from 0.25 to 0.75, gives x 72 and width 16.
        // Mirrored uvs give a negative width.
        item.uv = {picture.x + uvMin.x * picture.width, picture.y + uvMin.y * picture.height,
                   (uvMax.x - uvMin.x) * picture.width, (uvMax.y - uvMin.y) * picture.height};
        // The first corner's colour stands for the whole quad, so a modifier that colours corners
        // differently gets no gradient.
        const Color color = vertices[quad].color;
        item.color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
        list.Add(item);
    }
}

}  // namespace engine
