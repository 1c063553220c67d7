#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {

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
    TypeRegistry::Get()
        .Component<SpriteRenderer>("SpriteRenderer")
        .Property("sprite", &SpriteRenderer::GetSpriteRef, &SpriteRenderer::SetSpriteRef)
        .Property("color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor)
        .Property("flipX", &SpriteRenderer::GetFlipX, &SpriteRenderer::SetFlipX)
        .Property("flipY", &SpriteRenderer::GetFlipY, &SpriteRenderer::SetFlipY)
        .Custom(
            "sortingLayerName",
            [](SpriteRenderer& renderer, const Json& value, ReadContext& ctx) {
                std::string name;
                if (!FieldTraits<std::string>::Read(name, value, ctx)) return;
                if (!SortingLayer::Exists(name)) {
                    ctx.Error(Str("unknown sorting layer '", name, "'; drawing on Default"));
                    return;
                }
                renderer.SetSortingLayerName(std::move(name));
            },
            [](const SpriteRenderer& renderer, const WriteContext&) -> Json { return renderer.GetSortingLayerName(); })
        .Property("sortingOrder", &SpriteRenderer::GetSortingOrder, &SpriteRenderer::SetSortingOrder)
        .Property("material", &SpriteRenderer::GetShaderName, &SpriteRenderer::SetShaderName);
}

void InstallRenderContent(const Json& projectSettings) {
    Texture::RegisterCategory();
    Sprite::RegisterCategory();
    SpriteAtlas::RegisterCategory();
    SortingLayer::Configure(projectSettings);
}

}  // namespace engine
