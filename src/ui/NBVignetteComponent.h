#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace engine {
class Camera;
}

namespace Nimbo::ImageEffect {

// A camera image effect that darkens the frame toward `m_Color` away from a centre given
// as a world position (so it can follow something in the room). Every rendered frame it
// hands the vignette shader the colour, the centre in texture coordinates and the
// intensity and smoothness, and draws the frame through it. How the shader shapes the
// darkening is up to the renderer.
class NBVignetteComponent : public engine::Component, public engine::IImageEffect {
public:
    static constexpr const char* kShaderName = "Hidden/NBVignetteShader";
    static constexpr const char* kColorProperty = "_Vignette_Color";
    static constexpr const char* kCenterProperty = "_Vignette_Center";
    static constexpr const char* kSettingsProperty = "_Vignette_Settings";
    static constexpr float kMinIntensity = -0.01f;
    static constexpr float kMaxIntensity = 1.5f;

    engine::Color GetColor() const { return m_Color; }
    void SetColor(engine::Color color) { m_Color = color; }
    engine::Vector2 CenterPos() const { return m_CenterPos; }
    void SetCenterPos(engine::Vector2 world) { m_CenterPos = world; }
    float Intensity() const { return m_Intensity; }
    // Clamped to kMinIntensity..kMaxIntensity.
    void SetIntensity(float intensity);
    float GetSmooth() const { return m_Smooth; }
    void SetSmooth(float smooth) { m_Smooth = smooth; }
    // The centre in texture coordinates, as computed for the last rendered frame.
    engine::Vector2 GetUvPos() const { return m_uvPos; }
    // nullptr until the effect has started.
    const engine::Material* GetMaterial() const { return m_Material.get(); }

    void Start() override;
    void OnRenderImage(engine::RenderTarget& source, engine::RenderTarget& destination) override;

private:
    engine::Ref<engine::Camera> m_Camera;
    std::shared_ptr<engine::Material> m_Material;
    engine::Color m_Color{0, 0, 0, 1};
    engine::Vector2 m_CenterPos{0, 0};
    float m_Intensity = 1;
    float m_Smooth = 0.01f;
    engine::Vector2 m_uvPos{0, 0};
};

}  // namespace Nimbo::ImageEffect
