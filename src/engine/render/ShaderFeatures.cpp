/*
 * Keeps one global map from shader name to grey keyword, which declarations fill and DrawsGrey
 * looks up for a material.
 */
#include "engine/render/ShaderFeatures.h"

#include <map>

#include "engine/render/Material.h"

namespace engine {
namespace {

// Built on first use, so a declaration made during static initialisation finds a live map.
std::map<std::string, std::string, std::less<>>& GreyKeywords() {
    static std::map<std::string, std::string, std::less<>> keywords;
    return keywords;
}

}  // namespace

void ShaderFeatures::DeclareGreyKeyword(std::string shader, std::string keyword) {
    GreyKeywords().insert_or_assign(std::move(shader), std::move(keyword));
}

bool ShaderFeatures::DrawsGrey(const Material& material) {
    const auto& keywords = GreyKeywords();
    auto it = keywords.find(material.GetShaderName());
    return it != keywords.end() && material.IsKeywordEnabled(it->second);
}

}  // namespace engine
