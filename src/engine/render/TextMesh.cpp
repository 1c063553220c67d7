/*
 * Keeps a world text's settings and lays the text out on demand. The setters for text and layout
 * mark the layout dirty, so several changes in a row cost one rebuild, done by GetLayout, which
 * GetWorldCorners also goes through. Enabling and disabling add and remove the object in a shared
 * list of non-owning pointers.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SortingLayer.h"

namespace engine {
namespace {

std::vector<TextMesh*>& EnabledTextMeshes() {
    static std::vector<TextMesh*> meshes;
    return meshes;
}

}  // namespace

const std::vector<TextMesh*>& TextMesh::GetAllEnabled() { return EnabledTextMeshes(); }

void TextMesh::OnEnable() { EnabledTextMeshes().push_back(this); }

void TextMesh::OnDisable() { std::erase(EnabledTextMeshes(), this); }

void TextMesh::SetText(std::string text) {
    if (m_Content.SetText(std::move(text))) m_LayoutDirty = true;
}

void TextMesh::SetRichText(bool rich) {
    m_Content.SetRich(rich);
    m_LayoutDirty = true;
}

void TextMesh::SetFontSize(float size) {
    m_FontSize = size > 0 ? size : 1;
    m_LayoutDirty = true;
}

void TextMesh::SetAnchor(TextAnchor anchor) {
    m_Anchor = anchor;
    m_LayoutDirty = true;
}

void TextMesh::SetAlignment(TextAlignment alignment) {
    m_Alignment = alignment;
    m_LayoutDirty = true;
}

void TextMesh::SetWidth(float width) {
    m_Width = std::max(0.0f, width);
    m_LayoutDirty = true;
}

void TextMesh::SetLineSpacing(float spacing) {
    m_LineSpacing = spacing;
    m_LayoutDirty = true;
}

void TextMesh::SetSortingLayerName(std::string name) {
    // Must come before the move below, which gives the name's contents away.
    m_SortingLayerValue = SortingLayer::Resolve(name, Str("TextMesh on '", GetGameObject().GetName(), "'"));
    m_SortingLayerName = std::move(name);
}

const TextLayout& TextMesh::GetLayout() {
    if (!m_LayoutDirty) return m_Layout;
    m_LayoutDirty = false;
    TextLayoutSettings settings;
    settings.fontSize = m_FontSize;
    // A width of 0 turns wrapping off and also lets the box take the text's own width.
    settings.wrapWidth = m_Width;
    settings.box = {m_Width, 0};
    // The box is as high as the text, so only the lines' own alignment matters in it.
    constexpr TextAnchor kLineAlignment[] = {TextAnchor::UpperLeft, TextAnchor::UpperCenter, TextAnchor::UpperRight};
    // Indexed by the enum's value, so the table must keep the order Left, Center, Right.
    settings.alignment = kLineAlignment[static_cast<int>(m_Alignment)];
    settings.lineSpacing = m_LineSpacing;
    m_Layout.Build(m_Content.GetRuns(), settings);
    m_Layout.ReportTruncation(Str("TextMesh on '", GetGameObject().GetName(), "'"), m_TruncationReported);
    return m_Layout;
}

// Splits the anchor's value into a column and a row of a 3 x 3 grid, with y up. Value 4 on a box
// of 200 x 100 gives 0.5 for both, so left is -100 and top 50; after the division by 100 the
// corners span -1 to 1 and -0.5 to 0.5 before the object's transform.
void TextMesh::GetWorldCorners(Vector3 (&out)[4]) {
    const Vector2 box = GetLayout().GetBox();
    const int anchor = static_cast<int>(m_Anchor);
    const float column = static_cast<float>(anchor % 3) * 0.5f, row = static_cast<float>(anchor / 3) * 0.5f;
    const float left = -column * box.x, top = row * box.y;
    const Vector2 local[4] = {{left, top - box.y}, {left + box.x, top - box.y}, {left + box.x, top}, {left, top}};
    const Matrix4x4 world = GetTransform().GetLocalToWorldMatrix();
    for (int i = 0; i < 4; ++i) out[i] = Vector3(world * Vector4(local[i] / kUnitsPerWorldUnit, 0, 1));
}

}  // namespace engine
