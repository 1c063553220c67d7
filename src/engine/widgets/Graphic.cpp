#include "engine/widgets/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

Graphic::Graphic() : m_Material(DefaultMaterial()) {}

const std::shared_ptr<Material>& Graphic::DefaultMaterial() {
    static const std::shared_ptr<Material> material = Material::Create("UI/Default");
    return material;
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    m_Material = material ? std::move(material) : DefaultMaterial();
    m_MaterialDirty = true;
}

std::shared_ptr<Material> Graphic::GetMaterialForRendering() {
    if (!m_Material) m_Material = DefaultMaterial();
    std::shared_ptr<Material> material = m_Material;
    for (const auto& component : GetGameObject().GetAllComponents()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* modifier = dynamic_cast<IMaterialModifier*>(component.get())) material = modifier->GetModifiedMaterial(material);
    }
    m_MaterialDirty = false;
    return material ? material : DefaultMaterial();
}

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

Canvas* Graphic::GetCanvas() const { return Canvas::FindFor(GetGameObject()); }

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) {
    const RectTransform* rect = GetRectTransform();
    if (!rect || !RectTransform::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera)) return false;
    const Canvas* canvas = GetCanvas();
    for (GameObject* go = &GetGameObject(); go; go = go->GetParentObject()) {
        for (const auto& component : go->GetAllComponents()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component.get())) {
                if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
            }
        }
        if (canvas && go == &canvas->GetGameObject()) break;
    }
    return true;
}

const std::vector<UIVertex>& Graphic::BuildVertices() {
    m_Vertices.clear();
    const Rect r = GetDrawingRect();
    const Rect uv = GetUVRect();
    const Color color = m_Color;
    m_Vertices.push_back({{r.xMin(), r.yMin(), 0}, color, {uv.xMin(), uv.yMin()}});
    m_Vertices.push_back({{r.xMax(), r.yMin(), 0}, color, {uv.xMax(), uv.yMin()}});
    m_Vertices.push_back({{r.xMax(), r.yMax(), 0}, color, {uv.xMax(), uv.yMax()}});
    m_Vertices.push_back({{r.xMin(), r.yMax(), 0}, color, {uv.xMin(), uv.yMax()}});
    for (const auto& component : GetGameObject().GetAllComponents()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* modifier = dynamic_cast<IMeshModifier*>(component.get())) modifier->ModifyMesh(m_Vertices);
    }
    m_VerticesDirty = false;
    return m_Vertices;
}

Rect Graphic::GetDrawingRect() const {
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->GetRect() : Rect{};
}

void Graphic::FillDrawItem(DrawItem& item) const {
    item.texture = nullptr;
    item.uv = {0, 0, 1, 1};
}

void Graphic::EmitDraw(DrawList& list, const Matrix4x4& toScreen, float pixelsPerUnit, const DrawItem& sortKeys) {
    const std::vector<UIVertex>& vertices = BuildVertices();
    if (vertices.size() < 4) return;
    DrawItem item = sortKeys;
    item.kind = GetDrawKind();
    FillDrawItem(item);
    const Matrix4x4 world = GetTransform().GetLocalToWorldMatrix();
    const Matrix4x4 toPixels = toScreen * world;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector4 p = toPixels * Vector4(vertices[i].position, 1);
        item.corners[i] = {p.x, p.y};
    }
    const Color tint = m_TintColor;
    item.color = {vertices[0].color.r * tint.r, vertices[0].color.g * tint.g, vertices[0].color.b * tint.b,
                  vertices[0].color.a * tint.a};
    // Kept until the next draw, so the pointer in the item outlives the frame.
    m_RenderMaterial = GetMaterialForRendering();
    item.material = m_RenderMaterial.get();
    item.fontScale = pixelsPerUnit * GetTransform().GetLossyScale().y;
    item.fontSize *= item.fontScale;
    item.sourceId = GetGameObject().GetInstanceID();
    list.Add(item);
}

}  // namespace engine
