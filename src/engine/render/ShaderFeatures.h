#pragma once
#include <string>
#include <string_view>

namespace engine {

class Material;

// What a backend without programmable shaders reproduces of the shaders that content
// names. A game declares, for one of its shaders, the keyword that makes the shader draw
// its image in grey; a backend asks DrawsGrey of each item's material. Declarations are
// global, like type registrations, and are kept for the run.
// It does not compile or run shaders, and knows nothing of a shader's other keywords.
class ShaderFeatures {
public:
    // Materials of `shader` with `keyword` enabled draw grey. Declaring again replaces.
    static void DeclareGreyKeyword(std::string shader, std::string keyword);
    // Whether the material's shader was declared and its grey keyword is enabled.
    // Allocates nothing.
    static bool DrawsGrey(const Material& material);
};

}  // namespace engine
