#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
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
}

}  // namespace engine
