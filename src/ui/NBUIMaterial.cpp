/*
 * Keeps the grey state solely in the material's shader keyword, so graphics sharing one material
 * object also share the state.
 */
#include "ui/NBUIMaterial.h"

#include "engine/render/Material.h"

namespace Nimbo {

std::shared_ptr<engine::Material> NBUIMaterial::Create() { return engine::Material::Create(kShader); }

void NBUIMaterial::SetGray(engine::Material& material, bool gray) {
    if (gray) {
        material.EnableKeyword(kGrayKeyword);
    } else {
        material.DisableKeyword(kGrayKeyword);
    }
}

bool NBUIMaterial::IsGray(const engine::Material& material) { return material.IsKeywordEnabled(kGrayKeyword); }

}  // namespace Nimbo
