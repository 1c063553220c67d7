#pragma once
#include "engine/core/Component.h"
#include "engine/render/ImageEffect.h"

namespace Nimbo::ImageEffect {

// A bloom camera effect that carries its parameters for the scene data but does no
// processing: the camera's frame passes through unchanged.
class NBBloomComponent : public engine::Component, public engine::IImageEffect {
public:
    // Shader property names a bloom pass would use.
    static constexpr const char* kThreshold = "_Threshold";
    static constexpr const char* kCurve = "_Curve";
    static constexpr const char* kPrefilterOffs = "_PrefilterOffs";
    static constexpr const char* kSampleScale = "_SampleScale";
    static constexpr const char* kBaseTex = "_BaseTex";
    static constexpr const char* kBloomTex = "_BloomTex";
    static constexpr const char* kBloomSettings = "_Bloom_Settings";

    void OnRenderImage(engine::RenderTarget& source, engine::RenderTarget& destination) override;

    float intensity = 0;
    float threshold = 0;
};

}  // namespace Nimbo::ImageEffect
