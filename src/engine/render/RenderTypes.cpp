/*
 * Ties the string keys of content to getters and setters of Camera, SpriteRenderer and TextMesh in
 * the shared TypeRegistry. Plain values go through Property, while sorting layers and enums go
 * through Custom with a reader and a writer, because content holds them as names. A separate step,
 * run with the project settings, registers the resource categories and sets the sorting layers.
 * Layer names are checked while content is read, so that step has to come before any content that
 * uses the project's own layers.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/EnumProperty.h"
#include "engine/render/SortingLayerField.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {

// Each entry names its enumerator, so the order of entries does not decide which value a name
// gets. The numbers behind the enumerators do matter elsewhere: TextLayout::Place works out column
// and row from an anchor's number.
std::vector<std::pair<std::string, TextAnchor>> TextAnchorNames() {
    return {{"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter}, {"UpperRight", TextAnchor::UpperRight},
            {"MiddleLeft", TextAnchor::MiddleLeft},   {"MiddleCenter", TextAnchor::MiddleCenter},
            {"MiddleRight", TextAnchor::MiddleRight}, {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
            {"LowerRight", TextAnchor::LowerRight}};
}

void RegisterRenderTypes() {
    TypeRegistry::Get()
        .Component<Camera>("Camera")
        .Property("orthographic", &Camera::IsOrthographic, &Camera::SetOrthographic)
        .Property("orthographicSize", &Camera::GetOrthographicSize, &Camera::SetOrthographicSize)
        .Property("nearClipPlane", &Camera::GetNearClipPlane, &Camera::SetNearClipPlane)
        .Property("farClipPlane", &Camera::GetFarClipPlane, &Camera::SetFarClipPlane)
        .Property("depth", &Camera::GetDepth, &Camera::SetDepth)
        .Property("backgroundColor", &Camera::GetBackgroundColor, &Camera::SetBackgroundColor)
        .Property("cullingMask", &Camera::GetCullingMask, &Camera::SetCullingMask);
    // "material" holds a shader name, not a material: setting it builds a new Material through
    // SetShaderName, so the renderer stops sharing the default one.
    TypeRegistry::Get()
        .Component<SpriteRenderer>("SpriteRenderer")
        .Property("sprite", &SpriteRenderer::GetSpriteRef, &SpriteRenderer::SetSpriteRef)
        .Property("color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor)
        .Property("flipX", &SpriteRenderer::GetFlipX, &SpriteRenderer::SetFlipX)
        .Property("flipY", &SpriteRenderer::GetFlipY, &SpriteRenderer::SetFlipY)
        .Custom("sortingLayerName", ReadSortingLayerName<SpriteRenderer>, WriteSortingLayerName<SpriteRenderer>)
        .Property("sortingOrder", &SpriteRenderer::GetSortingOrder, &SpriteRenderer::SetSortingOrder)
        .Property("material", &SpriteRenderer::GetShaderName, &SpriteRenderer::SetShaderName);
    // EnumProperty yields a pair, and its first and second go to Custom below as reader and
    // writer. Both halves come from one table, so a name that is written can be read back.
    const auto anchor = EnumProperty(&TextMesh::GetAnchor, &TextMesh::SetAnchor, TextAnchorNames());
    const auto alignment = EnumProperty(
        &TextMesh::GetAlignment, &TextMesh::SetAlignment,
        {{"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}});
    TypeRegistry::Get()
        .Component<TextMesh>("TextMesh")
        .Property("text", &TextMesh::GetText, &TextMesh::SetText)
        .Property("fontSize", &TextMesh::GetFontSize, &TextMesh::SetFontSize)
        .Custom("anchor", anchor.first, anchor.second)
        .Custom("alignment", alignment.first, alignment.second)
        .Property("width", &TextMesh::GetWidth, &TextMesh::SetWidth)
        .Property("lineSpacing", &TextMesh::GetLineSpacing, &TextMesh::SetLineSpacing)
        .Property("richText", &TextMesh::GetRichText, &TextMesh::SetRichText)
        .Property("color", &TextMesh::GetColor, &TextMesh::SetColor)
        .Custom("sortingLayerName", ReadSortingLayerName<TextMesh>, WriteSortingLayerName<TextMesh>)
        .Property("sortingOrder", &TextMesh::GetSortingOrder, &TextMesh::SetSortingOrder);
}

void InstallRenderContent(const Json& projectSettings) {
    // The sprite and atlas loaders both load a Texture by path, so textures must be registered
    // before the first sprite or atlas is loaded.
    Texture::RegisterCategory();
    Sprite::RegisterCategory();
    SpriteAtlas::RegisterCategory();
    SortingLayer::Configure(projectSettings);
}

}  // namespace engine
