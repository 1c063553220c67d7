/*
 * Blits a camera's image through a vignette material. Start finds the camera and creates the
 * material; OnRenderImage then turns the centre position into texture coordinates and passes it on
 * with the colour, intensity and smoothness before drawing.
 */
#include "ui/NBVignetteComponent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "ui/ScreenWidgetTypes.h"

namespace Nimbo::ImageEffect {

void NBVignetteComponent::SetIntensity(float intensity) { m_Intensity = std::clamp(intensity, kMinIntensity, kMaxIntensity); }

void NBVignetteComponent::Start() {
    m_Camera = engine::Ref<engine::Camera>(GetGameObject().GetComponent<engine::Camera>());
    if (!m_Camera) {
        engine::Log::Warning(engine::Str("NBVignetteComponent ", DescribeForLog(GetGameObject()),
                                         ": no Camera on the object; the frame is drawn without the vignette"));
    }
    m_Material = engine::Material::Create(kShaderName);
}

void NBVignetteComponent::OnRenderImage(engine::RenderTarget& source, engine::RenderTarget& destination) {
    const engine::Camera* camera = m_Camera.Get();
    // The frame still has to reach the destination, so it is copied unchanged when something is
    // missing. The size checks also keep the divisions below from dividing by zero.
    if (!camera || !m_Material || source.width <= 0 || source.height <= 0) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint({m_CenterPos.x, m_CenterPos.y, 0});
    // Scales pixels by the source size: the screen point (960, 270) in a 1920 by 1080 source
    // becomes (0.5, 0.25).
    m_uvPos = {screen.x / static_cast<float>(source.width), screen.y / static_cast<float>(source.height)};
    m_Material->SetColor(kColorProperty, m_Color);
    m_Material->SetVector(kCenterProperty, {m_uvPos.x, m_uvPos.y, 0, 0});
    m_Material->SetVector(kSettingsProperty, {m_Intensity, m_Smooth, 0, 0});
    engine::Graphics::Blit(source, destination, m_Material.get(), 0);
}

}  // namespace Nimbo::ImageEffect
