#pragma once
#include <memory>

namespace engine {
class Material;
}

namespace Nimbo {

// The UI's own material: shader "NimboUI/Default", drawn in grey while its keyword
// NIMBOUI_ISGRAY is enabled. The grey look itself belongs to the backends (the shader is
// declared to them with ShaderFeatures by RegisterUITypes).
struct NBUIMaterial {
    static constexpr const char* kShader = "NimboUI/Default";
    static constexpr const char* kGrayKeyword = "NIMBOUI_ISGRAY";

    // A new material of the shader, not grey.
    static std::shared_ptr<engine::Material> Create();
    static void SetGray(engine::Material& material, bool gray);
    static bool IsGray(const engine::Material& material);
};

}  // namespace Nimbo
